#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Mounts {

class MountModel;
class MountUpgradeModel;

// The bike tab over the inventory: the bike's damage and speed, its tier with the progress to the next
// one and the tier bonuses, and a row per upgrade of the current and the next tier with its level, effect,
// price and upgrade button. Closing it turns the preview back to the character.
class MountPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Mount";
    static constexpr const char* WindowTemplate = "Mounts/MountView";
    static constexpr const char* UpgradeItemKey = "Mounts/MountUpgrade";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    void Close(Core::GameContext& context) override;

    // The header: stats, tier texts and icons, progress.
    static void UpdateView(StatefulUI::StatefulComponent& view, MountModel& bike, Core::GameContext& ctx);
    // One upgrade row.
    static void UpdateUpgradeView(StatefulUI::StatefulComponent& row, MountUpgradeModel& upgrade,
                                  Core::GameContext& ctx, MountModel& bike);
};

// Texts Ammo, Duration, Tier, NextLevel, Power; images CurrentTier, NextTier, Rarity, RarityNext,
// Progress; inner components Upgrade (texts Level, NextLevel) and Claimed; container Upgrades; the
// bike's preview; button Close.
void BuildMountWindow(Engine::GameObject& root);
// Texts Title, Level, Value, UpgradeCost, Tier; image Icon; buttons Upgrade and Cancel (the lock);
// states Visible, Invisible.
void BuildMountUpgrade(Engine::GameObject& root);

}  // namespace Orvane::Features::Mounts
