#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"

namespace Orvane::Features::BossesMap {

class BossMapData;

class BossMapModel {
public:
    BossMapModel() = default;
    BossMapModel(const BossMapModel&) = delete;
    BossMapModel& operator=(const BossMapModel&) = delete;
    ~BossMapModel() {
        killedSub.Dispose();
        claimedSub.Dispose();
    }

    // Copies of the saved flags, kept in step while `data` is set.
    bool killed = false;
    bool claimed = false;
    BossMapData* data = nullptr;
    Core::Subscription<bool> killedSub;
    Core::Subscription<bool> claimedSub;
};

// The bosses map, as far as its badge reads it.
class BossesMapModel {
public:
    std::vector<std::unique_ptr<BossMapModel>> bossMapModels;
    // Assigned whenever the map changes.
    Core::Var<bool> refresh;
};

}  // namespace Orvane::Features::BossesMap
