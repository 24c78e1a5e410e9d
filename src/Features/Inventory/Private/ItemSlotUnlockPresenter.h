#pragma once

#include "Game/ItemEnums.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Inventory {

// Tells the player that the equipment slots of one item type are open now, with three items of that
// type for pictures, and leads on to the inventory.
class ItemSlotUnlockPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "ItemSlotUnlockView";
    static constexpr const char* WindowTemplate = "Inventory/ItemSlotUnlockView";

    Game::ItemType itemType = Game::ItemType::Weapon;

    void SetData(Game::ItemType type) { itemType = type; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

void BuildItemSlotUnlockWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Inventory
