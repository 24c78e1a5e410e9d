/*
 * Adds SlowMotionSubsystem to the type registry of Core::Subsystem<>, once RegisterSlowMotion is
 * called.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/SlowMotion/SlowMotionSubsystem.h"

namespace Orvane::Features::SlowMotion {

void RegisterSlowMotion() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<SlowMotionSubsystem>();
}

}  // namespace Orvane::Features::SlowMotion
