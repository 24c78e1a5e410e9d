/*
 * Ties the house's fields to their save keys. The keys mix two spellings, isUnlocked and
 * roll_level, and must stay as they are to match existing saves.
 */
#include "Features/House/HouseData.h"

namespace Orvane::Features::House {

RewardData::RewardData() {
    Create(rewarded, "rewarded");
}

HouseData::HouseData() {
    Create(level, "level");
    Create(isUnlocked, "isUnlocked");
    Create(rollLevel, "roll_level");
    Create(rollExp, "roll_exp");
    Create(inited, "inited");
    Create(rollCount, "roll_count");
    Create(rewardsData, "rewards_data");
    Create(available, "available");
}

}  // namespace Orvane::Features::House
