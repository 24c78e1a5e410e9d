#pragma once

#include <string>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Game/IReward.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::MiniQuest {

class MiniQuestsModel;

// One small goal of the mini-quest list.
class AMiniQuest {
public:
    virtual ~AMiniQuest() = default;

    double goal = 0.0;
    GameReward::Reward reward;
    Core::Var<bool> canClaim;
    MiniQuestsModel* model = nullptr;
    // Filled by the heads-up display while it shows this quest.
    Core::Subscription<bool> sub;
    Core::Subscription<double> sub2;

    // Whether the quest offers a camera hint.
    virtual bool ShowInfo() const { return false; }
    // Claimable at once when the saved progress already reaches the goal.
    virtual void Init(Core::GameContext& ctx);
    virtual std::string GetDescription() const = 0;
    virtual void Dispose(Core::GameContext&) {
        sub.Dispose();
        sub2.Dispose();
    }
    virtual void Info(Core::GameContext&) {}
};

}  // namespace Orvane::Features::MiniQuest
