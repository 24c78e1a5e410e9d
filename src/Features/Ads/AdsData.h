#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Ads {

// The draw weight of one possible ad reward.
class WeightData final : public Core::DataModel {
public:
    WeightData();

    Core::DataVar<float>* weight = nullptr;
    Core::DataVar<int32_t>* count = nullptr;
};

class AdsData final : public Core::DataModel {
public:
    AdsData();

    // Rewarded ads watched over the save's life.
    Core::DataVar<int32_t>* watchedRewards = nullptr;
    // One per possible reward, matched by position.
    Core::ListDataModel<WeightData>* weightData = nullptr;
};

}  // namespace Orvane::Features::Ads
