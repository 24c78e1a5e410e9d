/*
 * Puts the runner of gate creation and the runner of the gate-opening process into the type
 * registry as subsystems.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Gates/CreateGatesCommand.h"
#include "Features/Gates/GatesReward.h"

namespace Orvane::Features::Gates {

void RegisterGates() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GateCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GatesOpenProcessRunnerSubsystem>();
}

}  // namespace Orvane::Features::Gates
