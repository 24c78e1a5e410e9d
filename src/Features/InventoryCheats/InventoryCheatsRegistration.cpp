/*
 * Registers InventoryCheats in the type registry for Core::DataProvider, the interface whose
 * Provide and Dispose it overrides.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/InventoryCheats/InventoryCheats.h"

namespace Orvane::Features::InventoryCheats {

void RegisterInventoryCheats() {
    Core::TypeRegistry<Core::DataProvider>::Register<InventoryCheats>();
}

}  // namespace Orvane::Features::InventoryCheats
