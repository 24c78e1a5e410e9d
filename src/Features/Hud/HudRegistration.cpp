/*
 * Makes the heads-up display available by key and by command: it registers the builders of the
 * display's templates and of its window, and the subsystem that opens the inventory when a command
 * asks for it.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Hud/HUDPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Hud {

void RegisterHud() {
    Engine::Templates::RegisterBuiltIn(HUDActionSlotsTemplate, &BuildHUDActionSlots);
    Game::UI::RegisterWindow<HUDPresenter>(&BuildHUDWindow);
    Core::TypeRegistry<Core::Subsystem<>>::Register<OpenInventorySubsystem>();
    Engine::Templates::RegisterBuiltIn(HUDPresenter::ResourceItemKey, &BuildHUDResourceItem);
    Engine::Templates::RegisterBuiltIn(HUDPresenter::QuestItemKey, &BuildHUDQuestToggle);
}

}  // namespace Orvane::Features::Hud
