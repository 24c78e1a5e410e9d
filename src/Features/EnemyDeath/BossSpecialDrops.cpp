/*
 * Works out a boss's special drops from one fixed table of keys, weapons and tiers. Both lookups
 * go through the same search, GetSpecialDrops turns a weapon into two rewards, and the class
 * writes these to the caller's list. The rewards are built anew on each call, so nothing is
 * remembered between kills.
 */
#include "Features/EnemyDeath/BossSpecialDrops.h"

#include <stdexcept>

#include "Features/GameReward/ItemReward.h"

namespace Orvane::Features::EnemyDeath {

namespace {

struct BossDrop {
    std::string_view key;
    std::string_view weapon;  // empty for none
    int32_t tier;
};

// Keys match exactly, case and spelling included: "Eleven" gives tier 5, while "eleven" is not
// found.
constexpr BossDrop Bosses[] = {
    {"first", "New_Pistol", 1},  {"second", "New_Shotgun", 1},
    {"third", "New_Uzi", 2},     {"forth", "New_Grenade_Launcher", 2},
    {"fifth", "New_Sniper", 2},  {"sixth", "New_RPG", 3},
    {"seven", "New_Minigun", 3}, {"eight", "New_Flamethrower", 4},
    {"nine", "New_LaserGun", 5}, {"ten", "", 5},
    {"Eleven", "", 5},           {"Twelve", "Suburb_Dual_Revolver", 5},
    {"Thirteen", "", 6},         {"Fourteen", "Suburb_Scrapsword", 6},
    {"Fiveteen", "", 7},         {"Sixteen", "Suburb_Grenade_Launcher", 7},
    {"Seventeen", "", 8},        {"Eighteen", "Suburb_SuperSniper", 8},
    {"Nineteen", "", 8},         {"Twenty", "Suburb_Gravity_Gun", 9},
};

const BossDrop* Find(std::string_view bossKey) {
    for (const BossDrop& boss : Bosses)
        if (boss.key == bossKey)
            return &boss;
    return nullptr;
}

}  // namespace

std::optional<std::string_view> BossKeyToWeaponReward(std::string_view bossKey) {
    const BossDrop* boss = Find(bossKey);
    // "ten" is a known boss with tier 5 but no weapon, so it gives the same empty answer as an
    // unknown key.
    if (boss == nullptr || boss->weapon.empty())
        return std::nullopt;
    return boss->weapon;
}

int32_t BossKeyToItemTier(std::string_view bossKey) {
    const BossDrop* boss = Find(bossKey);
    if (boss == nullptr)
        throw std::invalid_argument("'" + std::string(bossKey) + "' is no boss");
    return boss->tier;
}

std::vector<GameReward::RewardConfig> GetSpecialDrops(std::string_view bossKey) {
    const std::optional<std::string_view> weapon = BossKeyToWeaponReward(bossKey);
    // Leaving here also keeps unknown keys away from BossKeyToItemTier, which would throw.
    if (!weapon.has_value())
        return {};
    GameReward::RewardConfig item;
    item.Type = GameReward::RewardType::Item;
    item.ItemKey = std::string(*weapon);
    item.Amount = 1;
    item.ItemLevel = 1;
    // The table's tier goes in as the district: "third" gives a New_Uzi item with district 2, and
    // one unit of the New_Uzi resource.
    item.ItemDistrict = BossKeyToItemTier(bossKey);
    item.Rarity = Inventory::Rarity::Common;
    item.sourceKey = GameReward::ItemSources::BOSS_DROP;
    GameReward::RewardConfig resource;
    resource.Type = GameReward::RewardType::Resource;
    resource.CurrencyKey = std::string(*weapon);
    resource.Amount = 1;
    return {item, resource};
}

void BossSpecialDrops::GetSpecialDrops(Core::GameContext&, GameReward::RewardList& drops) {
    Core::Clear(drops);
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    for (const GameReward::RewardConfig& config : EnemyDeath::GetSpecialDrops(key))
        config.AddTo(drops);
}

}  // namespace Orvane::Features::EnemyDeath
