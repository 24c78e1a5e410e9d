/*
 * Ties the offers' saved fields to their keys in the save tree; a changed key would no longer find
 * values saved under the old one.
 */
#include "Features/SpecialOffers/SpecialOffersData.h"

namespace Orvane::Features::SpecialOffers {

SpecialOfferData::SpecialOfferData() {
    Create(active, "active");
    Create(startTime, "start_time");
    Create(expired, "expired");
    Create(bought, "bought");
}

SpecialOffersData::SpecialOffersData() {
    Create(specialOffers, "special_offers");
    Create(active, "active");
    Create(offerIdx, "offerIdx");
}

}  // namespace Orvane::Features::SpecialOffers
