/*
 * Defines the kinds of stat as a macro list that applies a macro given by the user to each pair of
 * name and number. A user defines a small macro, expands the list with it and undefines it again.
 * Here that makes the enum and the count; StatExtensions.cpp makes the name table in the same way
 * and verifies the numbering at compile time. The count is the number of entries, so it is one
 * more than the last number only while the numbering has no gaps or duplicates.
 */
#pragma once

#include <cstdint>

namespace Orvane::Core {

// The one list of stat kinds, from which both the enum and the names are made. The numbers are stored in
// designer data and keys of stat maps: append only, each the next number.
#define ORVANE_STAT_TYPES(X)             \
    X(Damage, 0)                         \
    X(Health, 1)                         \
    X(Regen, 2)                          \
    X(Spread, 3)                         \
    X(AttackRange, 4)                    \
    X(AttackRate, 5)                     \
    X(BulletSpeed, 6)                    \
    X(Ammunition, 7)                     \
    X(CritChance, 8)                     \
    X(CritMult, 9)                       \
    X(RechargeSpeed, 10)                 \
    X(Strength, 11)                      \
    X(Energy, 12)                        \
    X(EnergyRegen, 13)                   \
    X(Stamina, 14)                       \
    X(StaminaRegen, 15)                  \
    X(PointsMultiplier, 16)              \
    X(SafetyRange, 17)                   \
    X(SafetyQuality, 18)                 \
    X(StaminaPotion, 19)                 \
    X(EnergyPotion, 20)                  \
    X(StaminaPotionCapacity, 21)         \
    X(EnergyPotionCapacity, 22)          \
    X(BarEfficiency, 23)                 \
    X(SuperSuccessEnergyConsumption, 24) \
    X(SuperSuccessRange, 25)             \
    X(LowStaminaPenalty, 26)             \
    X(CritExercise, 27)                  \
    X(CritValueExercise, 28)             \
    X(PointerSpeed, 29)                  \
    X(AdrenalineCapacity, 30)            \
    X(AdrenalineConversion, 31)          \
    X(DoYpady, 32)                       \
    X(Concentration, 33)                 \
    X(PumpRage, 34)                      \
    X(PumpRageValue, 35)                 \
    X(Speed, 36)                         \
    X(DoubleShot, 37)                    \
    X(Defense, 38)                       \
    X(Capacity, 39)                      \
    X(Efficiency, 40)                    \
    X(AdditionalDropMultiplier, 41)      \
    X(StunChance, 42)                    \
    X(StunDuration, 43)                  \
    X(ShardsCount, 44)                   \
    X(ShardsDamageMultiplier, 45)        \
    X(HeadshotChance, 46)                \
    X(AdditionalSpread, 47)              \
    X(AdditionalProjectilesPerShot, 48)  \
    X(AdditionalBarrelsCount, 49)        \
    X(PenetrationScale, 50)              \
    X(Splash, 51)                        \
    X(HeadshotMultiplier, 52)            \
    X(AttackCollateralRange, 53)         \
    X(SequentialShotsCount, 54)          \
    X(AidKit, 55)                        \
    X(Jackpot, 56)                       \
    X(Recruitment, 57)                   \
    X(LifeStealPercent, 58)              \
    X(LifeStealFlat, 59)                 \
    X(ResistancePercent, 60)             \
    X(EvasionChance, 61)                 \
    X(AdditionalAttackSpeed, 62)         \
    X(BonusSequentialShotChance, 63)     \
    X(SpinDamagePercent, 64)             \
    X(ProjectilesPerShot, 65)            \
    X(MissileDamageRadius, 66)           \
    X(InstantAttackAfterKillChance, 67)  \
    X(DamagePercentByDistance, 68)       \
    X(AdditionalAttackRange, 69)

// The fixed underlying type lets any int32_t be cast to StatType, even one that is no kind, so
// code that indexes by kind must test the range first, as GetName does. Renaming an entry keeps
// its number but changes the text StatTypeFromName accepts, so designer data using the old name no
// longer resolves.
enum class StatType : int32_t {
// X(Health, 1) becomes "Health = 1,"; the comma after the last enumerator is allowed.
#define ORVANE_STAT_TYPE_ENUMERATOR(name, number) name = number,
    ORVANE_STAT_TYPES(ORVANE_STAT_TYPE_ENUMERATOR)
#undef ORVANE_STAT_TYPE_ENUMERATOR
};

// How many kinds there are: StatType values run from 0 to statTypeCount - 1.
#define ORVANE_STAT_TYPE_ONE(name, number) +1
// The entries expand to 0 +1 +1 and so on, which gives 70 for the numbers 0 to 69. The name table
// takes its size from this, so an appended entry needs no second edit.
inline constexpr int32_t statTypeCount = 0 ORVANE_STAT_TYPES(ORVANE_STAT_TYPE_ONE);
#undef ORVANE_STAT_TYPE_ONE

}  // namespace Orvane::Core
