/*
 * Makes the buildings feature known to the program: its subsystems, the data providers of its
 * bars, and the built-in templates that construct those bars in code.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingActionBarSubsystem.h"
#include "Features/Buildings/BuildingCoreSubsystem.h"
#include "Features/Buildings/BuildingUnlockBar.h"
#include "Features/Buildings/GatesBarView.h"

namespace Orvane::Features::Buildings {

void RegisterBuildings() {
    // The registry's type argument is the base under which a class is found: subsystems and
    // providers go into separate registries.
    Core::TypeRegistry<Core::Subsystem<>>::Register<BuildingCoreSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BuildingActionBarSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<BuildingActionBarProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<BuildingUnlockBarProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<GatesBarViewProvider>();
    // Each builder is registered under its shared name constant, so that code asking for the
    // template uses the same key.
    Engine::Templates::RegisterBuiltIn(std::string(BuildingActionBarTemplate), &BuildBuildingActionBar);
    Engine::Templates::RegisterBuiltIn(std::string(BuildingUnlockBarTemplate), &BuildBuildingUnlockBar);
    Engine::Templates::RegisterBuiltIn(std::string(GatesBarViewTemplate), &BuildGatesBarView);
}

}  // namespace Orvane::Features::Buildings
