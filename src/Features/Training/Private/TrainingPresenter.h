#pragma once

#include <cstdint>
#include <functional>

#include "Game/UI/UIModule.h"
#include "StatefulUI/Roles.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Training {

// The rows' states at a tier of the advanced training.
// A tier bonus: Default once reached, Locked one tier away, Inactive further.
StatefulUI::StateRole TierBonusRowState(int32_t unlockAtTier, int32_t tier);
// A tiered line: Unlocked from its tier on, else Locked.
StatefulUI::StateRole TieredRowLock(int32_t requiredTier, int32_t tier);
// A tiered line shows from one tier before its own.
StatefulUI::StateRole TieredRowVisibility(int32_t requiredTier, int32_t tier);

// The "Training" window: the gym's six lines on the basic tab; the advanced training's tier header,
// tiered lines and tier bonuses on the advanced tab. The tab is the advanced model's SelectedTab.
class TrainingPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Training";
    static constexpr const char* WindowTemplate = "Training/TrainingView";
    static constexpr const char* StatItemKey = "Training/TrainingStat";
    static constexpr const char* TierItemKey = "Training/TrainingTier";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void UpdateView();
    void SwitchToAdvanced();

    // Every row and the advanced header, again.
    std::function<void()> refresh_;
};

void BuildTrainingWindow(Engine::GameObject& root);
// A line row: texts Title, Level, Value, UpgradeCost, Tier; button Upgrade; states Unlocked, Locked.
void BuildTrainingStat(Engine::GameObject& root);
// A tier bonus row: text Value; states Default, Locked, Inactive.
void BuildTrainingTier(Engine::GameObject& root);

}  // namespace Orvane::Features::Training
