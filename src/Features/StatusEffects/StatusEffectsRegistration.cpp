/*
 * Registers the provider of the effect data and the three subsystems that work on it: the runners
 * of the apply and dispel commands, and the countdown that issues dispels.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/StatusEffects/StatusEffectCommands.h"

namespace Orvane::Features::StatusEffects {

void RegisterStatusEffects() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Core::TypeRegistry<Core::DataProvider>::Register<StatusEffectStaticProvider>();
    Subsystems::Register<ApplyStatusEffectSubsystem>();
    Subsystems::Register<DispelStatusEffectSystem>();
    Subsystems::Register<StatusEffectDurationSubsystem>();
}

}  // namespace Orvane::Features::StatusEffects
