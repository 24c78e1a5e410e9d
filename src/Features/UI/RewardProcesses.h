#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Commands/IProcess.h"
#include "Features/GameReward/IReward.h"

namespace Orvane::Features::UI {

// The one-line message pop-up "PopUp", shown for a second in its turn in the process queue.
struct MessagePopUpProcess : Core::IProcess {
    // Phrase key of the message.
    std::string message;
};

// The single-reward window "Reward" for one reward, in its turn in the process queue.
struct RewardProcess : Core::IProcess {
    GameReward::Reward reward;
    // Show without waiting for the fight to end.
    bool force = false;
    // Seconds of unscaled time to wait first.
    std::optional<float> presentDelay;
};

// The reward-list window "Rewards". With `withRelease` the record owns the list, which goes back to
// Core::ListPool<Reward> once the last copy of the record is gone; without, the sender keeps the list
// alive until the window has shown it.
struct RewardsProcess : Core::IProcess {
    std::shared_ptr<GameReward::RewardList> rewards;
    bool force = false;
    bool withRelease = false;
    std::optional<float> presentDelay;
};

}  // namespace Orvane::Features::UI
