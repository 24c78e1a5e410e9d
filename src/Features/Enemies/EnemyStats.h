#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"

namespace Orvane::Features::Items {
class ItemStaticData;
}

namespace Orvane::Features::Enemies {

struct EnemyArchetype;

// The stat map every enemy of one spawner (or one scripted fight) shares, with the stats and weapon
// modifiers it holds.
class EnemyStats {
public:
    // Keyed by stat kind.
    Core::IntHashMap<Core::Stat*> map{16};

    EnemyStats() = default;
    EnemyStats(EnemyStats&&) noexcept = default;
    // The stats it held go before their modifiers.
    EnemyStats& operator=(EnemyStats&& other) noexcept {
        stats_.clear();
        modifiers_.clear();
        map = std::move(other.map);
        modifiers_ = std::move(other.modifiers_);
        stats_ = std::move(other.stats_);
        return *this;
    }

    // A new stat of `type` with `name` and `baseValue`, replacing none: a kind already present keeps its
    // first stat.
    void Add(Core::StatType type, std::string name, double baseValue);
    bool Has(Core::StatType type) const { return Core::Has(map, static_cast<int32_t>(type)); }
    // Throws std::out_of_range for a kind the map lacks.
    Core::Stat& Get(Core::StatType type) const;

    // The stats an enemy's weapon gives (or bare hands' when `weapon` is nullptr).
    void AddWeaponStats(const Items::ItemStaticData* weapon);
    // The weapon's modifiers up to `weaponTier`, each on the stat of its kind; kinds the map lacks are
    // skipped.
    void AddWeaponModifiers(const Items::ItemStaticData& weapon, int32_t weaponTier);

    // Damage "damage", Health "hp", Regen "regen" and AttackRange "range", then the weapon's stats and
    // modifiers: one enemy's whole map.
    static EnemyStats Build(double damage, double hp, double regen, double attackRange,
                            const EnemyArchetype* archetype, int32_t weaponTier);

private:
    // Modifiers first: they outlive the stats that hold them.
    std::vector<std::unique_ptr<Core::StatModifier>> modifiers_;
    std::vector<std::unique_ptr<Core::Stat>> stats_;
};

}  // namespace Orvane::Features::Enemies
