/*
 * Creates the record's flag under the save key "rated".
 */
#include "Features/RateUs/Private/RateUsData.h"

namespace Orvane::Features::RateUs {

RateUsData::RateUsData() {
    Create(rated, "rated");
}

}  // namespace Orvane::Features::RateUs
