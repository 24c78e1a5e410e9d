#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/PlayerSkins.h"
#include "Features/Inventory/RenderTextureProvider.h"

namespace Orvane::Features::Inventory {

void RegisterInventory() {
    Core::TypeRegistry<Core::DataProvider>::Register<PlayerStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SlotStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SkinStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<RenderTextureProvider>();
}

}  // namespace Orvane::Features::Inventory
