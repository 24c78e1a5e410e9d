#pragma once

#include <string>

#include "Game/IReward.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Inventory {

// Unlocks the player's locked equipment slots of one item type, marks them for the inventory's pop-up
// and announces them in the slot unlock window.
class InventorySlotsUnlockReward final : public Game::PlainRewardOf<InventorySlotsUnlockReward> {
public:
    Game::ItemType SlotType = Game::ItemType::Weapon;

    std::string VisualName() const override { return key; }
    void Construct(Core::GameContext& ctx) override;
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Inventory
