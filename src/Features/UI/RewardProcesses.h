#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Commands/IProcess.h"
#include "Game/IReward.h"

namespace Orvane::Features::Items {
class ItemModel;
}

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

// One merged item of the merge animation.
struct RewardMergeElementData {
    // Icon key of the item.
    std::string icon;
    float animProgress = 0.0f;
};

// The merge animation "MergeReward": the merged items' icons circle and fly into the centre, then the
// window closes by itself. Queued before the merged item is shown, so the animation comes first.
struct MergeRewardProcess : Core::IProcess {
    // Show without waiting for the fight to end.
    bool force = false;
    std::vector<RewardMergeElementData> elements;
};

// The pop-up with an item's ability description. The sender keeps the item alive until the window has
// opened.
struct ItemAbilityPopUpProcess : Core::IProcess {
    const Items::ItemModel* model = nullptr;
};

}  // namespace Orvane::Features::UI
