#pragma once

#include <vector>

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::BossesMap {

// The boss figures the city places, in boss order; filled by the location when it loads the city.
struct LocationBosses {
    std::vector<Engine::GameObject*> figures;
};

}  // namespace Orvane::Features::BossesMap
