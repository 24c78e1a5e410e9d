/*
 * Computes item stats, bonuses and upgrade prices from an item's type, tier, rarity, level and
 * variance. Damage, health, regen and defense grow from one base curve, which apparel splits by
 * weights per type and variance. Percent bonuses and perks depend on rarity instead. Prices follow
 * curves fitted to the stone and money totals of the simulation, and those curves are the one
 * thing cached between calls.
 */
#include "Features/Items/ItemBalance.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Simulation/SimulationCache.h"

namespace Orvane::Features::Items {

namespace {

struct Weights {
    float w1;
    float w2;
};

// Each pair adds up to 0.66, so the types differ in how they divide the base between two stats,
// not in the total share. A type that is not apparel throws, which makes health, regen and defense
// unusable for weapons.
Weights WeightsOf(ItemType type) {
    switch (type) {
        case ItemType::Helmet:
            return {0.23f, 0.43f};
        case ItemType::Body:
            return {0.51f, 0.15f};
        case ItemType::Gloves:
            return {0.26f, 0.40f};
        case ItemType::Boots:
            return {0.39f, 0.27f};
        case ItemType::Armor:
            return {0.41f, 0.25f};
        default:
            throw std::out_of_range("itemType");
    }
}

// A range test on the enum values: it relies on the apparel types standing together, with Helmet
// first and Armor last.
bool Apparel(ItemType type) {
    return type >= ItemType::Helmet && type <= ItemType::Armor;
}

bool KeyIn(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (k == key)
            return true;
    return false;
}

// Perks open at rarity 3.
double Perk(const ItemArgsData& a, std::initializer_list<std::string_view> keys, double value) {
    // The key must match exactly. A Cap of rarity 3 gets its value, and the same Cap at rarity 2
    // gets 0.
    return a.rarity >= 3 && KeyIn(a.key, keys) ? value : 0.0;
}

bool OtherVariance(int32_t variance) {
    return variance != 1 && variance != 2;
}

// Rarity times the factor, from rarity 2 on: rarity 3 with factor 5 gives 15. The type check comes
// first, so a weapon throws even where no bonus would apply.
double Bonus(const ItemArgsData& a, float factor, bool applies) {
    if (!Apparel(a.itemType))
        throw std::out_of_range("itemType");
    if (a.rarity == 1 || !applies)
        return 0.0;
    return static_cast<float>(static_cast<float>(a.rarity) * factor);
}

// Stones go in before money, and both pass through CircleNumber. The rented list belongs to the
// caller.
std::unique_ptr<GameResources::CostList> Cost(double stones, double money) {
    std::unique_ptr<GameResources::CostList> cost = Core::ListPool<GameResources::ResourceData>::Rent();
    Core::Add(*cost,
              GameResources::ResourceData("SharpeningStone", Core::FloatExtension::CircleNumber(stones)));
    Core::Add(*cost, GameResources::ResourceData("Money", Core::FloatExtension::CircleNumber(money)));
    return cost;
}

double Q(double sum, double a1, int32_t n) {
    return FindQ(sum, a1, n, 1e-7, 100);
}

}  // namespace

ItemBalance::ItemBalance()
    : Parts{30,     500,    1000,   3000,   6000,   15000,  35000,  72000,  90000, 100000,
            110000, 120000, 200000, 300000, 400000, 500000, 600000, 700000, 800000} {}

// The sum of a tier part, worked out in float, and two level parts in double. At tier 1 and level
// 1 the tier part is 30, because its second term is multiplied by t - 1 = 0, and the level parts
// add about 0.03 and 1, giving about 31.03. The exponent of the last term rises with the level,
// from 1.9 at level 68 to 2.4 at level 102, so it dominates late growth. Moving the float steps to
// double would shift the results slightly.
double ItemBalance::GetBaseValue(const ItemArgsData& a) {
    const auto t = static_cast<float>(a.tier);
    const double l = a.lvl;
    const float A = std::pow(t, 2.24f);
    const float B = std::pow(1.38f, (t - 1.0f) * 2.25f);
    const float F = B * 30.0f + (A / (t + 4.0f)) * 80.0f * (t - 1.0f);
    return (l / (l + 35.0)) * std::pow(l, 2.1) + static_cast<double>(F) + std::pow(l, l / 68.0 + 0.9);
}

// Tier 0 skips the curve: its damage is simply the level.
double ItemBalance::GetDamage(const ItemArgsData& a) const {
    return a.tier == 0 ? static_cast<double>(a.lvl) : GetBaseValue(a);
}

// Each variance feeds two of the three stats health, regen and defense, one with w1 and the other
// with w2: variance 1 has health and regen, variance 2 defense and health, and the rest regen and
// defense. A Helmet of variance 1, tier 1 and level 1 has a base of 310.28 here and gets about
// 71.4 health. A change to one switch has to be matched in the other two to keep that split.
double ItemBalance::GetHealth(const ItemArgsData& a) const {
    const Weights w = WeightsOf(a.itemType);
    const double base = GetBaseValue(a) * 10.0;
    switch (a.variance) {
        case 1:
            return base * w.w1;
        case 2:
            return base * w.w2;
        default:
            return 0.0;
    }
}

// The same Helmet gets 31.03 * 0.05 * 0.43, about 0.67 regen. The weights are looked up before the
// switch, so a weapon throws even for variance 2.
double ItemBalance::GetRegen(const ItemArgsData& a) const {
    const Weights w = WeightsOf(a.itemType);
    const double base = GetBaseValue(a) * 0.05;
    switch (a.variance) {
        case 1:
            return base * w.w2;
        case 2:
            return 0.0;
        default:
            return base * w.w1;
    }
}

// Variance 2 takes w1 here and w2 in health, the reverse of the order in which variance 1 shares
// its weights with regen.
double ItemBalance::GetDefense(const ItemArgsData& a) const {
    const Weights w = WeightsOf(a.itemType);
    const double base = GetBaseValue(a) * 0.25;
    switch (a.variance) {
        case 1:
            return 0.0;
        case 2:
            return base * w.w1;
        default:
            return base * w.w2;
    }
}

double ItemBalance::GetSpeed(const ItemArgsData& a) const {
    return a.rarity * 5 + a.tier * 10;
}

std::unique_ptr<GameResources::CostList> ItemBalance::GetNominal(const ItemArgsData& a) const {
    std::unique_ptr<GameResources::CostList> cost = Core::ListPool<GameResources::ResourceData>::Rent();
    // A negative tier turns into a huge index, so at() throws for it just as for a tier past the
    // end of the table.
    const auto tier = static_cast<std::size_t>(a.tier);
    Core::Add(*cost, GameResources::ResourceData("Money", NominalCost.at(tier)));
    return cost;
}

int32_t ItemBalance::GetMaxLevel(const ItemArgsData& a) const {
    return a.tier == 0 ? 5 : a.tier * 10;
}

// Packs the three numbers into decimal places: tier 2, gun 3, level 15 gives 23015. They stay
// distinct only while the gun number is below 10 and the level below 1000.
int32_t ItemBalance::GetNumber(const ItemArgsData& a) const {
    return a.tier * 10000 + a.gunNum * 1000 + a.lvl;
}

// The table holds percentages of normal damage, and the result is the difference from 100: an Uzi
// at 14 returns -86 and a sniper rifle at 240 returns 140. A type not listed returns -99.
double ItemBalance::GetDamageMult(const ItemArgsData& a) const {
    double p = 1;
    switch (a.weaponType) {
        case WeaponType::None:
        case WeaponType::Fist:
        case WeaponType::Flamethrower:
            p = 100;
            break;
        case WeaponType::Knuckles:
            p = a.rarity > 1 ? 110 : 95;
            break;
        case WeaponType::Bat:
            p = 86;
            break;
        case WeaponType::Pistol:
            p = a.rarity > 2 ? 130 : 110;
            break;
        case WeaponType::Grenade:
            p = 175;
            break;
        case WeaponType::Uzi:
            p = 14;
            break;
        case WeaponType::SniperRifle:
            p = 240;
            break;
        case WeaponType::Shotgun:
            p = 50;
            break;
        case WeaponType::RocketLauncher:
            // The one type whose figure falls with rarity: the result goes from 125 to -15 once
            // rarity passes 5.
            p = a.rarity > 5 ? 85 : 225;
            break;
        case WeaponType::LaserGun:
            p = 170;
            break;
        case WeaponType::Minigun:
            p = 16;
            break;
        case WeaponType::DualRevolver:
            p = 15;
            break;
        case WeaponType::AutoGrenadeLauncher:
            p = 27;
            break;
        case WeaponType::GravityGun:
        case WeaponType::ScrapSword:
            p = 350;
            break;
        case WeaponType::SuperSniper:
            p = 400;
            break;
        default:
            p = 1;
            break;
    }
    return p - 100;
}

// The rate is kept in float and widened on return, so 0.1f arrives as about 0.1000000015 and
// should not be compared with the double 0.1.
double ItemBalance::GetAttackRate(const ItemArgsData& a) const {
    float rate = 1.0f;
    switch (a.weaponType) {
        case WeaponType::Knuckles:
            rate = 0.88f;
            break;
        case WeaponType::Bat:
            rate = 1.2f;
            break;
        case WeaponType::Pistol:
            rate = 0.9f;
            break;
        case WeaponType::Grenade:
            rate = 2.0f;
            break;
        case WeaponType::Uzi:
            rate = 0.1f;
            break;
        case WeaponType::SniperRifle:
            rate = 1.7f;
            break;
        case WeaponType::Shotgun:
            rate = 1.1f;
            break;
        case WeaponType::RocketLauncher:
            rate = 2.3f;
            break;
        case WeaponType::Flamethrower:
            rate = 1.0f;
            break;
        case WeaponType::LaserGun:
            rate = 1.0f;
            break;
        case WeaponType::Minigun:
            rate = 0.1f;
            break;
        case WeaponType::DualRevolver:
            rate = 0.25f;
            break;
        case WeaponType::AutoGrenadeLauncher:
            rate = 0.2f;
            break;
        case WeaponType::GravityGun:
            rate = 2.3f;
            break;
        case WeaponType::ScrapSword:
            rate = 1.4f;
            break;
        case WeaponType::SuperSniper:
            rate = 1.9f;
            break;
        default:
            rate = 1.0f;
            break;
    }
    return rate;
}

// Each key in this perk and the six below appears in a single list, so an item has at most one
// perk. A key added to a second list would give it two.
double ItemBalance::GetWeaponBasedAttackSpeedPercent(const ItemArgsData& a) const {
    return Perk(a, {"Gloves2", "BodyArmor"}, a.rarity);
}
double ItemBalance::GetWeaponBasedDoubleShotChance(const ItemArgsData& a) const {
    return Perk(a, {"Cap", "Jacket_2"}, a.rarity);
}
double ItemBalance::GetWeaponBasedCriticalDamageChance(const ItemArgsData& a) const {
    return Perk(a, {"Helmet", "Sneakers_2"}, a.rarity);
}
// Three points per rarity, so a Hat starts at 9 when the perk opens at rarity 3.
double ItemBalance::GetWeaponBasedCriticalDamageMultiplier(const ItemArgsData& a) const {
    return Perk(a, {"Hat", "Sneakers_3"}, a.rarity * 3.0);
}
double ItemBalance::GetEvasionChance(const ItemArgsData& a) const {
    return Perk(a, {"TShirt", "BodyArmor_2"}, a.rarity);
}
double ItemBalance::GetItemDropMult(const ItemArgsData& a) const {
    return Perk(a, {"Gloves3", "Sneakers", "BodyArmor_3"}, static_cast<float>(a.rarity * 0.03f));
}
double ItemBalance::GetLifeStealPercent(const ItemArgsData& a) const {
    return Perk(a, {"Jacket", "Gloves"}, static_cast<float>(a.rarity * 0.1f));
}

// Across this method and the three below, each pair of apparel type and variance earns exactly one
// bonus: a Body item gets health for variance 1, damage for variance 2 and defence otherwise.
// Gloves get damage for every variance. Changing a case here means checking the other three.
double ItemBalance::GetPercentHealthBonus(const ItemArgsData& a) const {
    const int32_t v = a.variance;
    bool applies = false;
    switch (a.itemType) {
        case ItemType::Body:
            applies = v == 1;
            break;
        case ItemType::Boots:
        case ItemType::Armor:
            applies = v == 2;
            break;
        default:
            break;
    }
    return Bonus(a, 5.0f, applies);
}

double ItemBalance::GetPercentDamageBonus(const ItemArgsData& a) const {
    const int32_t v = a.variance;
    bool applies = false;
    switch (a.itemType) {
        case ItemType::Helmet:
        case ItemType::Boots:
            applies = v == 1;
            break;
        case ItemType::Body:
            applies = v == 2;
            break;
        case ItemType::Gloves:
            applies = true;
            break;
        default:
            break;
    }
    // Damage grows by 4 per rarity where the other bonuses grow by 5, so rarity 3 gives 12 rather
    // than 15.
    return Bonus(a, 4.0f, applies);
}

double ItemBalance::GetPercentRegenBonus(const ItemArgsData& a) const {
    const int32_t v = a.variance;
    bool applies = false;
    switch (a.itemType) {
        case ItemType::Helmet:
        case ItemType::Boots:
            applies = OtherVariance(v);
            break;
        case ItemType::Armor:
            applies = v == 1;
            break;
        default:
            break;
    }
    return Bonus(a, 5.0f, applies);
}

double ItemBalance::GetPercentDefenceBonus(const ItemArgsData& a) const {
    const int32_t v = a.variance;
    bool applies = false;
    switch (a.itemType) {
        case ItemType::Helmet:
            applies = v == 2;
            break;
        case ItemType::Body:
        case ItemType::Armor:
            applies = OtherVariance(v);
            break;
        default:
            break;
    }
    return Bonus(a, 5.0f, applies);
}

// Solves the price curves again only when one of the six totals has changed since the last solve.
// The reference points at the cached member, which a later solve overwrites, so callers should not
// hold on to it. As this const method writes that member, calls must not run at the same time on
// different threads.
const ItemBalance::Curves& ItemBalance::CurvesFor(Core::GameContext& ctx) const {
    const Simulation::SimulationCache* cache = ctx.Find<Simulation::SimulationCache>();
    Simulation::DistrictTotals d4, d10, d20;
    if (cache != nullptr) {
        d4 = cache->GetTotals(4);
        d10 = cache->GetTotals(10);
        d20 = cache->GetTotals(20);
    }
    const std::array<double, 6> totals{d4.TotalStones, d10.TotalStones, d20.TotalStones,
                                       d4.TotalMoney,  d10.TotalMoney,  d20.TotalMoney};
    if (curves_.solved && curves_.totals == totals)
        return curves_;
    Curves c;
    c.totals = totals;
    const auto [s4, s10, s20, m4, m10, m20] = totals;
    // Levels 1 to 39 are 39 terms starting at 3 stones, with the ratio chosen so that they add up
    // to a sixth of the district 4 total. Money works the same way from 10, with a twenty-fourth
    // of its total.
    c.stones1 = Q(s4 / 6, 3, 39);
    c.money1 = Q(m4 / 24, 10, 39);
    // The term after the 39th, so level 40 carries on from level 39 without a jump.
    c.stones40 = 3 * std::pow(c.stones1, 39);
    c.money40 = 10 * std::pow(c.money1, 39);
    // The 60 levels from 40 to 99 spread the growth in totals between districts 4 and 10.
    c.stones2 = Q((s10 - s4) / 6, c.stones40, 60);
    c.money2 = Q((m10 - m4) / 24, c.money40, 60);
    // The start for level 100 comes from a separate series of 100 terms that begins at 3 again,
    // not from the end of the second curve, so the two need not meet at level 100.
    c.stones100 = 3 * std::pow(Q((s10 - s4) / 6, 3, 100), 100);
    c.money100 = 10 * std::pow(Q((m10 - m4) / 24, 10, 100), 100);
    // Fitted over 50 terms, levels 100 to 149. Money is divided by 18 here, not by 24 as before.
    c.stones3 = Q((s20 - s10) / 6, c.stones100, 50);
    c.money3 = Q((m20 - m10) / 18, c.money100, 50);
    c.solved = true;
    curves_ = c;
    return curves_;
}

std::unique_ptr<GameResources::CostList> ItemBalance::GetCost(Core::GameContext& ctx,
                                                              const ItemArgsData& a) const {
    const int32_t l = a.lvl;
    // Tier 0 pays 3 stones per level and a flat 10 money, and returns before the simulation totals
    // are needed. For the other tiers the price depends on the level alone.
    if (a.tier == 0)
        return Cost(3.0 * l, 10.0);
    const Curves& c = CurvesFor(ctx);
    // The exponents restart at 0 on levels 1, 40 and 100, where each curve has its starting price.
    // These limits must move together with the term counts in CurvesFor. Past level 149 the last
    // ratio simply keeps going.
    if (l <= 39)
        return Cost(3 * std::pow(c.stones1, l - 1), 10 * std::pow(c.money1, l - 1));
    if (l <= 99)
        return Cost(c.stones40 * std::pow(c.stones2, l - 40), c.money40 * std::pow(c.money2, l - 40));
    return Cost(c.stones100 * std::pow(c.stones3, l - 100), c.money100 * std::pow(c.money3, l - 100));
}

}  // namespace Orvane::Features::Items
