/*
 * Builds the stat map that a group of enemies shares. Build adds the four base stats, then those
 * of the weapon or bare hands, then the weapon's modifiers; the order matters, because a modifier
 * lands only on a stat already present. Stats and modifiers are owned through unique_ptr while the
 * map has plain pointers, which stay valid when the vectors grow or are moved.
 */
#include "Features/Enemies/EnemyStats.h"

#include <stdexcept>
#include <utility>

#include "Core/Stats/StatExtensions.h"
#include "Features/Enemies/EnemyArchetype.h"
#include "Features/Items/ItemModel.h"
#include "Features/Items/ItemStaticData.h"

namespace Orvane::Features::Enemies {

using Core::StatType;

void EnemyStats::Add(StatType type, std::string name, double baseValue) {
    // Checked before anything is stored, so a repeated kind leaves no stray stat behind.
    if (Has(type))
        return;
    auto& stat = stats_.emplace_back(std::make_unique<Core::Stat>(std::move(name), baseValue));
    int32_t slot = 0;
    Core::Add(map, static_cast<int32_t>(type), stat.get(), slot);
}

Core::Stat& EnemyStats::Get(StatType type) const {
    Core::Stat* stat = nullptr;
    if (!Core::TryGetValue(map, static_cast<int32_t>(type), stat) || stat == nullptr)
        throw std::out_of_range("The enemy has no " + Core::GetName(type));
    return *stat;
}

void EnemyStats::AddWeaponStats(const Items::ItemStaticData* weapon) {
    if (weapon == nullptr) {
        // Bare hands get no ammunition, recharge or spread, among others; ask Has first, since Get
        // throws for those.
        Add(StatType::AttackRate, "attack rate", 1.0);
        Add(StatType::Splash, "splash", 1.0);
    } else {
        Add(StatType::AttackRate, "attack rate", weapon->cd);
        Add(StatType::Ammunition, "ammunition", weapon->ammunition);
        Add(StatType::RechargeSpeed, "recharge", weapon->reloadDuration);
        Add(StatType::BulletSpeed, "bullet speed", weapon->bulletSpeed);
        Add(StatType::Spread, "spread", weapon->spread);
        Add(StatType::Splash, "splash", weapon->splash);
        Add(StatType::ProjectilesPerShot, "projectiles per shot", weapon->projectilesPerShot);
        Add(StatType::MissileDamageRadius, "radius", weapon->radius);
        Add(StatType::AdditionalBarrelsCount, "barrels", weapon->barrelsCount);
        Add(StatType::SequentialShotsCount, "sequential_shots", weapon->sequentialShotsCount);
        // Fractions are stored as 1 + x: 1 is no bonus.
        Add(StatType::BonusSequentialShotChance, "bonus_shots", 1.0);
        Add(StatType::DoubleShot, "double_shot", 0.0);
    }
    Add(StatType::CritChance, "crit", 0.0);
    Add(StatType::CritMult, "critMult", 0.0);
    Add(StatType::AdditionalAttackSpeed, "attack speed", 1.0);
}

void EnemyStats::AddWeaponModifiers(const Items::ItemStaticData& weapon, int32_t weaponTier) {
    for (const Items::ItemModifierData& entry : weapon.modifiers) {
        // With weaponTier 3 an entry that requires tier 3 applies and one that requires 4 does
        // not. The Has check keeps Get below from throwing.
        if (entry.requiredAbilityTier > weaponTier || !Has(entry.statType))
            continue;
        // The lambda captures a copy of the number, not the entry, and ignores its argument: the
        // amount is the same whatever it is called with.
        const double amount = entry.amount;
        auto& modifier = modifiers_.emplace_back(
            Items::ItemModel::CreateModifier(entry, nullptr, [amount](int32_t) { return amount; }));
        modifier->UpdateValue(1);
        Get(entry.statType).AddModifier(modifier.get());
    }
}

EnemyStats EnemyStats::Build(double damage, double hp, double regen, double attackRange,
                             const EnemyArchetype* archetype, int32_t weaponTier) {
    EnemyStats stats;
    stats.Add(StatType::Damage, "damage", damage);
    stats.Add(StatType::Health, "hp", hp);
    stats.Add(StatType::Regen, "regen", regen);
    stats.Add(StatType::AttackRange, "range", attackRange);
    // Null stands both for no archetype and for one without a weapon; either way the enemy gets
    // the bare-hands stats.
    const Items::ItemStaticData* weapon =
        archetype != nullptr && archetype->weapon.has_value() ? &*archetype->weapon : nullptr;
    stats.AddWeaponStats(weapon);
    if (weapon != nullptr)
        stats.AddWeaponModifiers(*weapon, weaponTier);
    return stats;
}

}  // namespace Orvane::Features::Enemies
