/*
 * Hooks loot cases into the game by registering the system that creates them, the one that counts
 * down their cooldowns, and their window with its builder.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/LootCase/LootCasePresenter.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::LootCase {

void RegisterLootCase() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<LootCaseCreateSystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<LootCaseTimerUpdateSystem>();
    UI::RegisterWindow<LootCasePresenter>(&BuildLootCaseWindow);
}

}  // namespace Orvane::Features::LootCase
