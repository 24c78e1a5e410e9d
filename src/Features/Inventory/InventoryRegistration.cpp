#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/PlayerSkins.h"

namespace Orvane::Features::Inventory {

void RegisterInventory() {
    Core::TypeRegistry<Core::DataProvider>::Register<PlayerStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SlotStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SkinStaticDataProvider>();
}

}  // namespace Orvane::Features::Inventory
