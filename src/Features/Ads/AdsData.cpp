/*
 * Binds the ads fields to their save keys; renaming a key detaches values already saved.
 */
#include "Features/Ads/AdsData.h"

namespace Orvane::Features::Ads {

WeightData::WeightData() {
    Create(weight, "weight");
    Create(count, "count");
}

AdsData::AdsData() {
    Create(watchedRewards, "watched_rewards");
    Create(weightData, "weight_data");
}

}  // namespace Orvane::Features::Ads
