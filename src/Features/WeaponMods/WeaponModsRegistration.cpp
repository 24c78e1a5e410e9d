/*
 * Adds the slot config provider to the registry of data providers, which happens only when
 * RegisterWeaponMods is called.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/WeaponMods/WeaponModSlotConfigProvider.h"

namespace Orvane::Features::WeaponMods {

void RegisterWeaponMods() {
    Core::TypeRegistry<Core::DataProvider>::Register<WeaponModSlotConfigProvider>();
}

}  // namespace Orvane::Features::WeaponMods
