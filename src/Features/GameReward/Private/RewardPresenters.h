#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/IReward.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GameReward {

// The single-reward window: a new item, a new companion, a new weapon modification.
class RewardPresenter final : public Game::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Reward";
    static constexpr const char* WindowTemplate = "UI/Reward";

    GameReward::Reward reward;

    void SetReward(GameReward::Reward newReward) { reward = std::move(newReward); }
    // The close buttons, then the reward's icon, title, tier and colours by its kind.
    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
};

// The reward-list window: its entries appear one by one, all at once after Skip; it can be closed once
// every entry is shown.
class RewardsPresenter final : public Game::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Rewards";
    static constexpr const char* WindowTemplate = "UI/Rewards";
    static constexpr const char* ItemKey = "UI/RewardsItem";
    // Scaled seconds between two entries.
    static constexpr float EntryDelay = 0.2f;

    std::shared_ptr<GameReward::RewardList> rewards;
    bool withRelease = false;
    bool skipAnimation = false;

    void SetReward(std::shared_ptr<GameReward::RewardList> newRewards, bool release) {
        rewards = std::move(newRewards);
        withRelease = release;
    }
    // Fills the entries, hidden, and starts showing them; the showing runs on across frames.
    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
    void Close(Core::GameContext& context) override;

private:
    Engine::Task<void> ShowEntries(Core::GameContext& context, Game::UI::UIView& root);

    // Counts openings and closings, so that a showing knows when its window is no longer its own.
    int32_t opening_ = 0;
};

// "Reward": Background, Detail images, Icon, texts Title and Tier, the Stars nested view, a Close button;
// states Item (tier and stars shown) and Default.
void BuildRewardWindow(Engine::GameObject& root);
// "Rewards": Items container of reward entries, Skip and Close buttons.
void BuildRewardsWindow(Engine::GameObject& root);
// One entry of "Rewards": the roles the reward rows fill (Background, Icon, SlotIcon, Title, Amount,
// Stars), states Item, Default, Inactive (hidden) and Active, and the RewardItem sequence.
void BuildRewardsItem(Engine::GameObject& root);

}  // namespace Orvane::Features::GameReward
