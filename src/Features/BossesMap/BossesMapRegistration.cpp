#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/BossesMap/BossCoreSetupCommand.h"

namespace Orvane::Features::BossesMap {

void RegisterBossesMap() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<BossCoreSetupCommandRunner>();
}

}  // namespace Orvane::Features::BossesMap
