/*
 * Registers the heist's start-up command runners and its death window. The window is registered
 * with its builder function, so the presenter and the layout it expects stay paired.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Heist/DungeonDeathPresenter.h"
#include "Features/Heist/HeistInitializeCommand.h"
#include "Features/Heist/HeistQuestInitCommand.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Heist {

void RegisterHeist() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<HeistInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<HeistQuestInitCommandRunner>();
    UI::RegisterWindow<DungeonDeathPresenter>(&BuildDungeonWastedWindow);
}

}  // namespace Orvane::Features::Heist
