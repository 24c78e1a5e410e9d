/*
 * Registers the weapon and unit view providers as data providers, then the built-in weapon
 * templates under the keys that WeaponViewTemplate makes.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Views/UnitViewDataProvider.h"
#include "Features/Views/WeaponModels.h"
#include "Features/Views/WeaponViewDataProvider.h"

namespace Orvane::Features::Views {

void RegisterViews() {
    Core::TypeRegistry<Core::DataProvider>::Register<WeaponViewDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<UnitViewDataProvider>();
    RegisterWeaponViewTemplates();
}

}  // namespace Orvane::Features::Views
