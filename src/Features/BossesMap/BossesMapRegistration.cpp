/*
 * Enters the spawn record provider and the figure set-up runner in the registries of their base
 * types, through which they can be found.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/BossesMap/BossCoreSetupCommand.h"
#include "Features/BossesMap/BossesMapProvider.h"

namespace Orvane::Features::BossesMap {

void RegisterBossesMap() {
    Core::TypeRegistry<Core::DataProvider>::Register<BossesMapProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BossCoreSetupCommandRunner>();
}

}  // namespace Orvane::Features::BossesMap
