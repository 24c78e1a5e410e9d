/*
 * Starts a new saved modification: the record joins the collection first and is then filled in
 * place. The rarity is not set here and is left to the caller.
 */
#include "Features/WeaponMods/WeaponModData.h"

#include <memory>

#include "Features/Items/ItemRecords.h"

namespace Orvane::Features::WeaponMods {

WeaponModData& Create(WeaponModsData& mods, std::string_view key) {
    WeaponModData& mod = mods.Add(std::make_unique<WeaponModData>());
    mod.uid->Value(Items::NewItemUid());
    mod.key->Value(std::string(key));
    mod.level->Value(1);
    return mod;
}

}  // namespace Orvane::Features::WeaponMods
