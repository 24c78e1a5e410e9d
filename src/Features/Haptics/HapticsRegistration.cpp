/*
 * Adds the haptics command runner to the subsystem registry, so queued pulses find their runner.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Haptics/HapticsCommand.h"

namespace Orvane::Features::Haptics {

void RegisterHaptics() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<HapticsCommandRunner>();
}

}  // namespace Orvane::Features::Haptics
