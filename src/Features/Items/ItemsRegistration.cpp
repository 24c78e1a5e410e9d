/*
 * Registers the two item data providers as DataProvider types, the static data one under an
 * explicit name and the balance one with no name passed here.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/Items/ItemBalanceProvider.h"
#include "Features/Items/ItemStaticData.h"

namespace Orvane::Features::Items {

void RegisterItems() {
    Core::TypeRegistry<Core::DataProvider>::Register<Core::StaticDataProvider<ItemStaticData>>(
        "ItemStaticDataProvider");
    Core::TypeRegistry<Core::DataProvider>::Register<ItemBalanceProvider>();
}

}  // namespace Orvane::Features::Items
