/*
 * Applies the reward straight to the player's slot models, then opens the unlock window. Slots
 * that are already unlocked are passed over, so a second reward does not mark them for
 * presentation again.
 */
#include "Features/Inventory/InventorySlotsUnlockReward.h"

#include "Core/Context/GameContext.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/ItemSlotUnlockPresenter.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::Inventory {

void InventorySlotsUnlockReward::Construct(Core::GameContext&) {
    icon = "coffee_icon";
}

void InventorySlotsUnlockReward::Apply(Core::GameContext& ctx) {
    if (auto* players = ctx.Find<PlayerRepository>(); players != nullptr && players->model != nullptr)
        for (const auto& slot : players->model->slotModels)
            if (slot->Type() == SlotType && slot->IsLocked()) {
                slot->Unlock();
                slot->data->needToPresent->Value(true);
            }
    // Opens even when no slot changed or there is no player model.
    UI::Open<ItemSlotUnlockPresenter>(ctx, SlotType);
}

}  // namespace Orvane::Features::Inventory
