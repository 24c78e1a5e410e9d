#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::PlayableResources {

// The saved state of one destructible object.
class PlayableResourceDataModel final : public Core::DataModel {
public:
    PlayableResourceDataModel();

    Core::DataVar<double>* health = nullptr;
    // UTC Unix seconds when it last broke; 0 when never.
    Core::DataVar<int64_t>* destroyedTime = nullptr;
};

}  // namespace Orvane::Features::PlayableResources
