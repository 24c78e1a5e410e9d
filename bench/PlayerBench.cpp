/*
 * Times what a player pays for changing weapons: one equip through the repository, followed by a
 * fresh read of the stats and the figures derived from them. The fixture registers item kinds,
 * balance, base stats and slots in a context, then starts the repository on it and creates the
 * items. All of that happens before the timed loop, which only alternates between two ready-made
 * weapons.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Utils/StringHash.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemStaticData.h"

using namespace Orvane;
using namespace Orvane::Features;

namespace {

class Root final : public Core::DataModel {};

// A started player with every stat, the weapon, helmet, body, gloves and boots slots, apparel worn in
// all but the weapon slot (one piece with weapon-targeted perks) and two weapons to swap.
struct Player {
    // Members are destroyed in reverse order, so the repository goes before the root, the static
    // data and the context it was started with. Keep the context first and the repository after
    // what it uses.
    Core::GameContext ctx;
    Items::ItemBalance balance;
    // Held through pointers so that each kind keeps its address while the vector grows; the
    // context's key bin stores those raw addresses.
    std::vector<std::unique_ptr<Items::ItemStaticData>> kinds;
    Inventory::PlayerStaticData statics;
    Inventory::SlotStaticDataProvider slots;
    Root root;
    Inventory::PlayerRepository players;
    Items::ItemModel* weapons[2] = {};

    Player() {
        using Items::ItemType;
        using Items::WeaponType;
        Kind("New_Pistol", ItemType::Weapon, WeaponType::Pistol);
        Kind("New_Shotgun", ItemType::Weapon, WeaponType::Shotgun);
        Kind("Hat", ItemType::Helmet, WeaponType::None);
        Kind("TShirt", ItemType::Body, WeaponType::None);
        // The perks target one of the two swapped weapon types and not the other, so each swap
        // changes whether they match.
        Kind("Gloves2", ItemType::Gloves, WeaponType::None).modifiersTargetWeaponType = WeaponType::Pistol;
        Kind("Sneakers", ItemType::Boots, WeaponType::None);
        for (const auto& kind : kinds)
            Core::Add(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(kind->key), kind.get());
        ctx.Set<Items::ItemBalance>(&balance);
        // The cast relies on stat types being numbered from 0 without gaps; each one starts from a
        // base of 1.0.
        for (int32_t i = 0; i < Core::statTypeCount; ++i)
            statics.baseStats.emplace_back(static_cast<Core::StatType>(i), 1.0);
        ctx.Set<Inventory::PlayerStaticData>(&statics);
        for (ItemType type :
             {ItemType::Weapon, ItemType::Helmet, ItemType::Body, ItemType::Gloves, ItemType::Boots})
            slots.slots.push_back({std::string(Items::GetItemTypeName(type)), type, "", "", false});
        slots.Provide(ctx).GetResult();
        // The repository starts only after the balance, base stats and slots are in place, and
        // items are created only after that.
        players.Setup(root);
        players.Init(ctx);
        for (const char* apparel : {"Hat", "TShirt", "Gloves2", "Sneakers"})
            players.EquipItem(players.CreateItem(apparel, Inventory::Rarity::Epic, 20, 6, false));
        // The weapons are created but not equipped, so the first timed pass fills an empty slot
        // and the later ones replace a weapon.
        weapons[0] = &players.CreateItem("New_Pistol", Inventory::Rarity::Epic, 20, 6, false);
        weapons[1] = &players.CreateItem("New_Shotgun", Inventory::Rarity::Epic, 20, 6, false);
    }
    // Shuts down in the reverse order of the start, while the context is still alive.
    ~Player() {
        players.Dispose(ctx);
        slots.Dispose(ctx);
    }

    Items::ItemStaticData& Kind(const char* key, Items::ItemType type, Items::WeaponType weapon) {
        auto& kind = *kinds.emplace_back(std::make_unique<Items::ItemStaticData>());
        kind.key = key;
        kind.type = type;
        kind.weaponType = weapon;
        kind.cd = 1.0f;
        kind.range = 8.0f;
        return kind;
    }
};

}  // namespace

// One weapon swap through the repository (the old weapon's modifiers out, the new one's in, the weapon
// type handed to every worn item), then every stat read again, DPS and effective health.
static void BM_EquipAndRecalculate(benchmark::State& state) {
    Player player;
    Inventory::PlayerModel& model = *player.players.model;
    int32_t next = 0;
    for (auto _ : state) {
        player.players.EquipItem(*player.weapons[next]);
        // Flips between 0 and 1, so no pass equips the weapon already worn.
        next ^= 1;
        double sum = 0.0;
        for (const auto& stat : model.ownedStats)
            sum += stat->Value();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(model.GetDps());
        benchmark::DoNotOptimize(model.GetEffectiveHealth());
    }
}
BENCHMARK(BM_EquipAndRecalculate);
