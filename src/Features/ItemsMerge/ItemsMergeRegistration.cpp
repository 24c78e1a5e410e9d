#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/ItemsMerge/ItemsMergeInitializeCommand.h"

namespace Orvane::Features::ItemsMerge {

void RegisterItemsMerge() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemsMergeInitializeCommandRunner>();
}

}  // namespace Orvane::Features::ItemsMerge
