/*
 * Registers the floating text provider and the spawning and processing subsystems by base type,
 * then the label template under FloatingTextTemplate, with BuildFloatingText as its builder.
 */
#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/FloatingText/FloatingTextSubsystems.h"

namespace Orvane::Features::FloatingText {

void RegisterFloatingText() {
    Core::TypeRegistry<Core::DataProvider>::Register<FloatingTextProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<SpawnFloatingTextSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ProcessFloatingTextSubsystem>();
    // Templates belong to the game being started.
    Engine::Templates::RegisterBuiltIn(std::string(FloatingTextTemplate), &BuildFloatingText);
}

}  // namespace Orvane::Features::FloatingText
