/*
 * The saved state of the house: its level, its roll progress and which level rewards were given.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::House {

// One level reward of the house.
class RewardData final : public Core::DataModel {
public:
    RewardData();

    Core::DataVar<bool>* rewarded = nullptr;
};

class HouseData final : public Core::DataModel {
public:
    HouseData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::DataVar<int32_t>* rollLevel = nullptr;
    // Experience within the current roll level; the rest carries over at a level-up.
    Core::DataVar<int32_t>* rollExp = nullptr;
    // Set by the first Init, so the starting roll level is written once.
    Core::DataVar<bool>* inited = nullptr;
    // Goes on counting at the top roll level.
    Core::DataVar<int32_t>* rollCount = nullptr;
    // One per level reward, matched by position.
    Core::ListDataModel<RewardData>* rewardsData = nullptr;
    Core::DataVar<bool>* available = nullptr;
};

}  // namespace Orvane::Features::House
