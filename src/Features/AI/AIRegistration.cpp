/*
 * Registers the provider that loads the brains and the subsystem that steps them, each under its
 * base type.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/AI/AiBrain.h"

namespace Orvane::Features::AI {

void RegisterAI() {
    Core::TypeRegistry<Core::DataProvider>::Register<BrainsDataProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BaseBehaviourSubsystem>();
}

}  // namespace Orvane::Features::AI
