#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::PlayableResources {

class ResourceCore;

// Designer data of one destructible object placed in the location.
struct PlayableResourceConfig {
    std::string key;
    // The kind of object; quests count the broken ones by it.
    std::string type;
    // Seconds until a broken object is whole again.
    int64_t cooldown = 0;
    double hitPoints = 0.0;
    // Granted when it breaks.
    std::vector<GameResources::ResourceData> drop;
};

// One destructible object of the location's placements.
struct ResourceProxyData {
    ResourceCore* resourceCore = nullptr;
    PlayableResourceConfig config;
    // The object's save key.
    std::string key;
};

}  // namespace Orvane::Features::PlayableResources
