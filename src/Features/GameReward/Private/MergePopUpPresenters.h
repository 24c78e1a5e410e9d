#pragma once

#include <cstdint>

#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GameReward {

// The merge animation: the merged items' icons stand on a ring and circle its centre, fly one after
// another into the centre and shrink; then the window closes by itself.
class MergeRewardPresenter final : public Game::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "MergeReward";
    static constexpr const char* WindowTemplate = "UI/MergeReward";
    static constexpr const char* ItemKey = "UI/MergeRewardItem";
    static constexpr float MinRadius = 280.0f;
    static constexpr float MaxRadius = 320.0f;
    // Seconds of one flight into the centre, before the sequence's speed factor.
    static constexpr float StepSeconds = 0.5f;

    bool withRelease = false;
    Game::UI::MergeRewardProcess process;
    // The flights of the current opening.
    Engine::Tween cachedSequence;

    void SetReward(Game::UI::MergeRewardProcess newProcess, bool release) {
        process = std::move(newProcess);
        withRelease = release;
    }
    // Scaled seconds the flights of `count` elements take together; they start twice that after opening.
    static float TotalSeconds(int32_t count) { return count < 4 ? 1.0f : 2.0f; }

    // Lays out the ring and starts the animation, which runs on across frames and closes the window.
    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
    void Close(Core::GameContext& context) override;
    // Closes the window with the "UI_Close" sound.
    void CloseWindow(Core::GameContext& context);

private:
    Engine::Task<void> Animate(Core::GameContext& context, Game::UI::UIView& root, float total);

    // Counts openings and closings, so that an animation knows when its window is no longer its own.
    int32_t opening_ = 0;
};

// The pop-up with an item's ability description.
class ItemAbilityPopUpPresenter final : public Game::UI::BasePresenter {
public:
    // The item window has "InventoryItem".
    static constexpr const char* WindowKey = "ItemAbilityPopUp";
    static constexpr const char* WindowTemplate = "UI/ItemAbilityPopUp";

    const Items::ItemModel* model = nullptr;

    ItemAbilityPopUpPresenter& SetData(const Items::ItemModel* item) {
        model = item;
        return *this;
    }
    // The ability's phrase, "---" without one, and the item's icon.
    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
    // Then the opening sequence.
    void Open(Core::GameContext& context) override;
};

// "MergeReward": the Items container on the ring's centre, the merged Item at the centre (dark in
// Inactive), a Close button over the screen that the animation enables, the RewardItem sequence.
void BuildMergeRewardWindow(Engine::GameObject& root);
// One ring entry: Start (bobbing) holds Target (the flying part) with the Icon.
void BuildMergeRewardItem(Engine::GameObject& root);
// "ItemAbilityPopUp": a panel with the item's Icon, its ability Description, a Close button and the
// PopUpOpen sequence.
void BuildItemAbilityWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::GameReward
