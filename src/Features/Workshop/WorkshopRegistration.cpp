/*
 * Makes the workshop available to the rest of the game: its configuration provider and initialize
 * subsystem enter their type registries, the window is tied to its builder, and the slot and cell
 * builders become built-in templates under the presenter's keys.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Workshop/Private/WorkshopPresenter.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Features/Workshop/WorkshopInitializeCommand.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Workshop {

void RegisterWorkshop() {
    Core::TypeRegistry<Core::DataProvider>::Register<WorkshopConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorkshopInitializeCommandRunner>();
    UI::RegisterWindow<WorkshopPresenter>(&BuildWorkshopWindow);
    Engine::Templates::RegisterBuiltIn(WorkshopPresenter::SlotKey, &BuildWorkshopSlot);
    Engine::Templates::RegisterBuiltIn(WorkshopPresenter::CellKey, &BuildWorkshopCell);
}

}  // namespace Orvane::Features::Workshop
