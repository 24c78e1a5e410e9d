#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Inventory/PlayerRepository.h"

namespace Orvane::Features::Inventory {

void RegisterInventory() {
    Core::TypeRegistry<Core::DataProvider>::Register<PlayerStaticDataProvider>("PlayerStaticDataProvider");
}

}  // namespace Orvane::Features::Inventory
