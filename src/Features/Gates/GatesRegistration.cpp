#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Gates/CreateGatesCommand.h"
#include "Features/Gates/GatesBarView.h"
#include "Features/Gates/GatesReward.h"

namespace Orvane::Features::Gates {

void RegisterGates() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GateCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GatesOpenProcessRunnerSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<GatesBarViewProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(GatesBarViewTemplate), &BuildGatesBarView);
}

}  // namespace Orvane::Features::Gates
