#pragma once

#include <memory>

#include "Game/IReward.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameReward {

// Applying and showing lists of rewards. Granting and showing are separate: Show grants nothing, and an
// Apply takes effect at once while the windows wait their turn in the process queue. The forms that
// take the list by unique_ptr give it back to Core::ListPool<Reward>: at once when applying, after the
// rewards window has shown it when showing.

void Apply(RewardList& rewards, Core::GameContext& ctx);
void Apply(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx);
void ApplySilent(RewardList& rewards, Core::GameContext& ctx);
void ApplySilent(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx);

// Each reward's first-of-its-kind window first, then the rewards window for the list. The list given by
// reference must stay alive until that window has shown it.
void Show(RewardList& rewards, Core::GameContext& ctx);
void Show(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx);
void ShowWithDelay(RewardList& rewards, Core::GameContext& ctx, float delay);
void ShowWithDelay(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx, float delay);
// One reward in a list of its own.
void Show(const Reward& reward, Core::GameContext& ctx);

}  // namespace Orvane::Features::GameReward
