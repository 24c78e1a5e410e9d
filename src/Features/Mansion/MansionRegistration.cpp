/*
 * Enters the mansion's two command runners, the teleport set-up and the flying interface icons, in
 * the registry of subsystems under their common base.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"
#include "Features/Mansion/ScreenParticleCommand.h"

namespace Orvane::Features::Mansion {

void RegisterMansion() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<MansionTeleportInitCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ScreenParticleCommandRunner>();
}

}  // namespace Orvane::Features::Mansion
