#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Core/Repositories/BaseBalance.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Items/ItemArgsData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Items {

// The formulas that turn an item's arguments into stat values and level-up prices. Everything but
// GetCost is a pure function of the arguments; GetCost also reads the timeline's district totals.
class ItemBalance : public Core::BaseBalance {
public:
    ItemBalance();

    // Filled by the provider from the timeline's money income.
    std::array<double, 16> UpgradeCost{};
    std::array<double, 16> NominalCost{};
    // Read by the special offers.
    const std::array<double, 19> Parts;

    // The shared curve of tier and level.
    static double GetBaseValue(const ItemArgsData& a);

    virtual double GetDamage(const ItemArgsData& a) const;
    // Apparel only: an item type outside Helmet..Armor throws std::out_of_range ("itemType").
    virtual double GetRegen(const ItemArgsData& a) const;
    virtual double GetHealth(const ItemArgsData& a) const;
    virtual double GetDefense(const ItemArgsData& a) const;
    // Boots.
    virtual double GetSpeed(const ItemArgsData& a) const;
    virtual std::unique_ptr<GameResources::CostList> GetNominal(const ItemArgsData& a) const;
    // 5 at tier 0, else tier x 10.
    virtual int32_t GetMaxLevel(const ItemArgsData& a) const;
    virtual int32_t GetNumber(const ItemArgsData& a) const;

    // A percent-multiply of the damage: v multiplies it by 1 + v / 100.
    double GetDamageMult(const ItemArgsData& a) const;
    // Seconds between attacks before speed bonuses.
    double GetAttackRate(const ItemArgsData& a) const;

    // Apparel perks by item key, from rarity 3 on.
    double GetWeaponBasedAttackSpeedPercent(const ItemArgsData& a) const;
    double GetWeaponBasedDoubleShotChance(const ItemArgsData& a) const;
    double GetWeaponBasedCriticalDamageChance(const ItemArgsData& a) const;
    double GetWeaponBasedCriticalDamageMultiplier(const ItemArgsData& a) const;
    double GetEvasionChance(const ItemArgsData& a) const;
    double GetItemDropMult(const ItemArgsData& a) const;
    double GetLifeStealPercent(const ItemArgsData& a) const;
    // No item has these yet.
    double GetWeaponBasedDamagePercent(const ItemArgsData&) const { return 0.0; }
    double GetWeaponBasedLifeStealPercent(const ItemArgsData&) const { return 0.0; }
    double GetWeaponBasedLifeStealFlat(const ItemArgsData&) const { return 0.0; }
    double GetWeaponBasedDropMultiplier(const ItemArgsData&) const { return 0.0; }
    double GetLifeStealFlat(const ItemArgsData&) const { return 0.0; }

    // Percent bonuses of apparel by type and variance; 0 at rarity 1.
    double GetPercentHealthBonus(const ItemArgsData& a) const;
    double GetPercentDamageBonus(const ItemArgsData& a) const;
    double GetPercentRegenBonus(const ItemArgsData& a) const;
    double GetPercentDefenceBonus(const ItemArgsData& a) const;

    // The price of the next level: "SharpeningStone", then "Money". Rented from
    // Core::ListPool<ResourceData>; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetCost(Core::GameContext& ctx, const ItemArgsData& a) const;

private:
    // The ratios of the three bands, fitted to one set of district totals. Solved again only when the
    // totals change.
    struct Curves {
        std::array<double, 6> totals{};  // S4, S10, S20, M4, M10, M20
        bool solved = false;
        double stones1 = 0, money1 = 0;    // levels up to 39
        double stones40 = 0, money40 = 0;  // first amounts of the second band
        double stones2 = 0, money2 = 0;    // 40 to 99
        double stones100 = 0, money100 = 0;
        double stones3 = 0, money3 = 0;  // 100 on
    };
    const Curves& CurvesFor(Core::GameContext& ctx) const;

    mutable Curves curves_;
};

}  // namespace Orvane::Features::Items
