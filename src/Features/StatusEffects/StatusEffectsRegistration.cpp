#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/StatusEffects/StatusEffectCommands.h"

namespace Orvane::Features::StatusEffects {

void RegisterStatusEffects() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Core::TypeRegistry<Core::DataProvider>::Register<StatusEffectStaticProvider>(
        "StatusEffectStaticProvider");
    Subsystems::Register<ApplyStatusEffectSubsystem>("ApplyStatusEffectSubsystem");
    Subsystems::Register<DispelStatusEffectSystem>("DispelStatusEffectSystem");
    Subsystems::Register<StatusEffectDurationSubsystem>("StatusEffectDurationSubsystem");
}

}  // namespace Orvane::Features::StatusEffects
