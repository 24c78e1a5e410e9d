/*
 * Binds the garage building to the bike's model, which supplies its unlock state, its price and
 * its availability, and opens or closes the bike's window as the player enters or leaves. The
 * model has to be set before GetState or UnlockModel is called, as both dereference it; IsUnlocked
 * and IsAvailable answer false without one.
 */
#include "Features/Mounts/Private/MountGarageCore.h"

#include <memory>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "Features/Mounts/MountModel.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::Mounts {

void MountGarageCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction =
        std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::MountGarage, this, context, "");
}

Core::DataVar<bool>& MountGarageCore::GetState() {
    return *model->data->isBuildingUnlocked;
}

bool MountGarageCore::IsUnlocked() const {
    return model != nullptr && model->IsBuildingUnlocked();
}

void MountGarageCore::OnBuildingEnter(Core::GameContext& context) {
    auto* module = context.Find<Game::UI::UIModule>();
    if (module == nullptr)
        return;
    // Both windows are opened before the commands run, and the inventory's Open goes ahead of
    // OpenMount.
    module->Open("Inventory", context);
    module->Open("Mount", context);
    Inventory::InventoryViewCommand open;
    open.type = Inventory::InventoryCommandType::Open;
    Core::ExecuteImmediate(context, open);
    Inventory::InventoryViewCommand bike;
    bike.type = Inventory::InventoryCommandType::OpenMount;
    Core::ExecuteImmediate(context, bike);
}

void MountGarageCore::OnBuildingExit(Core::GameContext& context) {
    // "Inventory" is not closed from here; the bike window's presenter sends it CloseMount in its
    // own Close.
    if (auto* module = context.Find<Game::UI::UIModule>())
        module->Close("Mount", context);
}

Buildings::IUnlockableBuildingModel& MountGarageCore::UnlockModel() {
    return *model;
}

bool MountGarageCore::IsAvailable() const {
    return model != nullptr && model->data->available->Value();
}

}  // namespace Orvane::Features::Mounts
