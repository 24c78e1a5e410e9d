/*
 * Makes the input feature known by type and by name: its data provider, its subsystem, and the
 * builder behind the touch controls' template.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Input/InputSubsystem.h"

namespace Orvane::Features::Input {

void RegisterInput() {
    Core::TypeRegistry<Core::DataProvider>::Register<InputDataProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InputSubsystem>();
    Engine::Templates::RegisterBuiltIn(TouchControlsTemplate, &BuildTouchControls);
}

}  // namespace Orvane::Features::Input
