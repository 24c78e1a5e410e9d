/*
 * Ties together a destructible object's saved state, its designer config and a balance in one
 * model.
 */
#pragma once

#include <string>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/PlayableResources/PlayableResourceConfig.h"
#include "Features/PlayableResources/PlayableResourceDataModel.h"

namespace Orvane::Features::PlayableResources {

// Adds nothing to its base, but gives these models a balance type of their own.
class PlayableResourceBalance final : public Core::BaseBalance {};

class PlayableResourceModel final
    : public Core::BaseModel<PlayableResourceDataModel, PlayableResourceConfig, PlayableResourceBalance> {
public:
    // The object's save key.
    std::string key;
};

}  // namespace Orvane::Features::PlayableResources
