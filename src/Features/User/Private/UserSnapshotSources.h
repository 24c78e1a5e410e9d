#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Stats/StatExtensions.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"

namespace Orvane::Features::User {

// Final values of a stat map by kind; a kind the map lacks reads 0.
struct StatValues {
    std::array<double, Core::statTypeCount> values{};

    double operator[](Core::StatType type) const { return values[static_cast<std::size_t>(type)]; }
    double& operator[](Core::StatType type) { return values[static_cast<std::size_t>(type)]; }

    template <class StatHandle>
    static StatValues Of(const Core::IntHashMap<StatHandle>& map) {
        StatValues stats;
        for (int32_t type = 0; type < Core::statTypeCount; ++type) {
            const int32_t slot = Core::TryGetIndex(map, type);
            if (slot >= 0 && Core::GetValueByIndex(map, slot))
                stats.values[static_cast<std::size_t>(type)] = Core::GetValueByIndex(map, slot)->Value();
        }
        return stats;
    }
};

// The next boss as its predicted damage per second needs it.
struct BossSnapshot {
    StatValues stats;
    // The weapon of its spawn's archetype; empty when it has none.
    std::string weaponKey;
};

// What the snapshots read of the store, the ads, the player model, the trainings and the bosses map.
// Those features publish one implementation in the context (GameContext::Set<IUserSnapshotSources>);
// without one every figure is 0 and there is neither a player stat map nor a next boss.
class IUserSnapshotSources {
public:
    virtual ~IUserSnapshotSources() = default;

    // Rewarded ads watched in total.
    virtual int32_t WatchedRewardedAds() const { return 0; }
    // Real-money purchases in total.
    virtual int32_t PurchaseCount() const { return 0; }
    // What a rewarded ad gives of the resource now.
    virtual double AdRewardAmount(std::string_view) const { return 0.0; }

    virtual std::optional<StatValues> PlayerStats() const { return std::nullopt; }
    // The static key of the item in the player's weapon slot; empty when the slot is empty.
    virtual std::string EquippedWeaponKey() const { return {}; }
    // The player model's simulation damage multiplier of a weapon, if it has one for it.
    virtual std::optional<double> WeaponDamageMultiplier(std::string_view) const { return std::nullopt; }
    // The player model's current damage per second.
    virtual double PlayerDps() const { return 0.0; }
    // Where the player model keeps its predicted damage per second.
    virtual void SetPredictedDps(double) {}

    // The level of the basic training's upgrade of the stat, 0 when there is none.
    virtual int32_t TrainingLevel(Core::StatType) const { return 0; }
    // The highest district among the killed bosses, 0 when none is.
    virtual int32_t LastBossDistrict() const { return 0; }
    virtual std::optional<BossSnapshot> NextBoss() const { return std::nullopt; }
};

}  // namespace Orvane::Features::User
