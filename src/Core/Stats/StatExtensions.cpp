#include "Core/Stats/StatExtensions.h"

#include <array>
#include <string_view>

namespace Orvane::Core {

namespace {
constexpr std::array<std::string_view, statTypeCount> names{
    "Damage",
    "Health",
    "Regen",
    "Spread",
    "AttackRange",
    "AttackRate",
    "BulletSpeed",
    "Ammunition",
    "CritChance",
    "CritMult",
    "RechargeSpeed",
    "Strength",
    "Energy",
    "EnergyRegen",
    "Stamina",
    "StaminaRegen",
    "PointsMultiplier",
    "SafetyRange",
    "SafetyQuality",
    "StaminaPotion",
    "EnergyPotion",
    "StaminaPotionCapacity",
    "EnergyPotionCapacity",
    "BarEfficiency",
    "SuperSuccessEnergyConsumption",
    "SuperSuccessRange",
    "LowStaminaPenalty",
    "CritExercise",
    "CritValueExercise",
    "PointerSpeed",
    "AdrenalineCapacity",
    "AdrenalineConversion",
    "DoYpady",
    "Concentration",
    "PumpRage",
    "PumpRageValue",
    "Speed",
    "DoubleShot",
    "Defense",
    "Capacity",
    "Efficiency",
    "AdditionalDropMultiplier",
    "StunChance",
    "StunDuration",
    "ShardsCount",
    "ShardsDamageMultiplier",
    "HeadshotChance",
    "AdditionalSpread",
    "AdditionalProjectilesPerShot",
    "AdditionalBarrelsCount",
    "PenetrationScale",
    "Splash",
    "HeadshotMultiplier",
    "AttackCollateralRange",
    "SequentialShotsCount",
    "AidKit",
    "Jackpot",
    "Recruitment",
    "LifeStealPercent",
    "LifeStealFlat",
    "ResistancePercent",
    "EvasionChance",
    "AdditionalAttackSpeed",
    "BonusSequentialShotChance",
    "SpinDamagePercent",
    "ProjectilesPerShot",
    "MissileDamageRadius",
    "InstantAttackAfterKillChance",
    "DamagePercentByDistance",
    "AdditionalAttackRange",
};
}  // namespace

std::string GetName(StatType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= statTypeCount)
        return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace Orvane::Core
