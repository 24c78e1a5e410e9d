#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Var.h"

namespace Orvane::Features::BossesMap {

class BossMapModel {
public:
    bool killed = false;
    bool claimed = false;
};

// The bosses map, as far as its badge reads it.
class BossesMapModel {
public:
    std::vector<std::unique_ptr<BossMapModel>> bossMapModels;
    // Assigned whenever the map changes.
    Core::Var<bool> refresh;
};

}  // namespace Orvane::Features::BossesMap
