/*
 * Registers the feature's one runner, an empty one, so that its start-up command has a subsystem
 * to receive it.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonInitializeCommand.h"

namespace Orvane::Features::LaboratoryDungeon {

void RegisterLaboratoryDungeon() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<LaboratoryDungeonInitializeCommandRunner>();
}

}  // namespace Orvane::Features::LaboratoryDungeon
