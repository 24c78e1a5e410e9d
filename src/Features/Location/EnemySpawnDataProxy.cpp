/*
 * Reads enemy spawn records from the asset tree and tunes them against a simulated progression
 * timeline. Read fills a record and refuses bad values; SetDefault then supplies the timing
 * targets that Balance divides by, so it has to run before Balance on a record without them.
 * Balance picks one timeline step and derives damage, health and drops from it, and GetStats turns
 * the record into the stats of one enemy. A record marked notOverride keeps its timing, damage,
 * health and drops in both tuning steps.
 */
#include "Features/Location/EnemySpawnDataProxy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Location/Private/LocationAssets.h"
#include "Game/UI/StyleConfigs.h"

namespace Orvane::Features::Location {

namespace {

using Engine::AssetNode;
using Items::WeaponType;

// Timeline stats are stored by name, so the type is turned into its name first. A stat the step
// lacks counts as 0.
double StatOf(const Simulation::SimulationStepData& step, Core::StatType type) {
    const std::string name = Core::GetName(type);
    for (const Simulation::SimulationStatData& stat : step.statData)
        if (stat.statType == name)
            return stat.value;
    return 0.0;
}

bool HasDrop(const std::vector<GameResources::ResourceData>& drops, std::string_view key) {
    return std::any_of(drops.begin(), drops.end(), [key](const auto& drop) { return drop.key == key; });
}

void RemoveDrops(std::vector<GameResources::ResourceData>& drops, std::string_view key) {
    std::erase_if(drops, [key](const auto& drop) { return drop.key == key; });
}

// A missing field reads as 0 and passes; only a negative one fails.
int32_t NotNegative32(const AssetNode& node, std::string_view field) {
    const int32_t value = node.OptionalInt32(field).value_or(0);
    if (value < 0)
        node.Field(field).Fail("must not be negative");
    return value;
}

int64_t NotNegative64(const AssetNode& node, std::string_view field) {
    const int64_t value = node.OptionalInt64(field).value_or(0);
    if (value < 0)
        node.Field(field).Fail("must not be negative");
    return value;
}

bool Flag(const AssetNode& node, std::string_view field) {
    return node.OptionalBool(field).value_or(false);
}

}  // namespace

GameResources::ResourceData ReadDrop(const AssetNode& node) {
    const double value = node.Double("value");
    // The negated test also refuses NaN, which a plain value < 0 would let through.
    if (!(value >= 0.0))
        node.Field("value").Fail("must not be negative");
    return GameResources::ResourceData(node.String("key"), value);
}

Enemies::EnemyStats EnemySpawnDataProxy::GetStats(double damageMultiplier, double healthMultiplier) const {
    // Regen and attack range go in unscaled; a record without an archetype passes null.
    return Enemies::EnemyStats::Build(damage * damageMultiplier, hp * healthMultiplier, regen, attackRange,
                                      archetype.has_value() ? &*archetype : nullptr, weaponTier);
}

void EnemySpawnDataProxy::SetDefault(std::span<const Simulation::SimulationStepData>, int32_t districtIndex) {
    // Set even for a record whose other numbers stay, since the early return comes after it.
    district = districtIndex;
    if (notOverride || optimumTime != 0.0f)
        return;
    difficult = 0.8f;
    optimumTime = 1800.0f;
    averageTime = 15.0f;
}

void EnemySpawnDataProxy::Balance(std::span<const Simulation::SimulationStepData> steps) {
    if (notOverride || steps.empty())
        return;
    // The first step at or past optimumTime supplies the stats; a timeline that ends sooner gives
    // its last step instead.
    const auto reached =
        std::find_if(steps.begin(), steps.end(),
                     [this](const Simulation::SimulationStepData& s) { return s.playTime >= optimumTime; });
    const Simulation::SimulationStepData& step = reached != steps.end() ? *reached : steps.back();
    const double playTime = step.playTime;
    const double dps = step.dps;
    const double health = StatOf(step, Core::StatType::Health);
    const double evasion = StatOf(step, Core::StatType::EvasionChance);
    const double defense = StatOf(step, Core::StatType::Defense);
    const double regenValue = StatOf(step, Core::StatType::Regen);
    const double lifeSteal = StatOf(step, Core::StatType::LifeStealPercent);

    // Grows with the group and stops at 3: 1 enemy gives 1, 3 give 2, and 5 or more give 3.
    const double k = std::min(3.0, (amount + 1) * 0.5);
    if (archetype.has_value() && archetype->weapon.has_value()) {
        const Items::ItemStaticData& weapon = *archetype->weapon;
        double factor = 1.0;
        if (weapon.weaponType == WeaponType::Shotgun || weapon.weaponType == WeaponType::DualRevolver)
            factor = 0.33333334;
        else if (weapon.weaponType == WeaponType::RocketLauncher)
            factor = 0.25;
        // Damage is built on top of the step's defense, except for Flamethrower and LaserGun,
        // which start from 0.
        const double base =
            weapon.weaponType == WeaponType::Flamethrower || weapon.weaponType == WeaponType::LaserGun
                ? 0.0
                : defense;
        // With factor 1, health 900, regen 0, lifeSteal 1, evasion 0, averageTime 15, k 2 and cd 1
        // this adds 900 / 30 / 2 = 15 to base. A lifeSteal of 1 cancels the dps term.
        damage = Core::FloatExtension::CircleNumber(base +
                                                    factor * (health + regenValue + dps * (lifeSteal - 1.0)) /
                                                        ((2.0 - evasion) * averageTime) / k * weapon.cd);
    }
    // The group shares dps * averageTime: dps 100 over 15 seconds among 3 enemies is 500 each. A
    // timeline that ends short of optimumTime raises it: at half that time in district 5 the
    // divisor is 0.5, giving 1000.
    hp = Core::FloatExtension::CircleNumber(dps * averageTime / amount /
                                            std::pow(std::min(playTime / optimumTime, 1.0), district / 5.0));

    // A spawn that drops sharpening stones keeps its drop list and autoTarget as they were; its
    // damage and health are already set by now.
    if (HasDrop(drop, "SharpeningStone"))
        return;
    // Removing the old entry first keeps a repeated Balance from stacking money. Health 10000 in
    // district 10 gives 100 * 10 = 1000 before CircleNumber.
    RemoveDrops(drop, "Money");
    drop.emplace_back("Money",
                      Core::FloatExtension::CircleNumber(std::sqrt(hp) * std::pow(10.0, district / 10.0)));
    if (special) {
        RemoveDrops(drop, "ItemToken");
        RemoveDrops(drop, "CompanionToken");
        // The count rounds up: district 0 gives 5 entries, district 1 gives 7 (n < 6.6). A special
        // boss ends up with neither token.
        if (!boss)
            for (int32_t n = 0; n < district * 1.6 + 5; ++n)
                drop.emplace_back("ItemToken", 1.0);
    }
    autoTarget = true;
}

EnemySpawnDataProxy EnemySpawnDataProxy::Read(const AssetNode& node) {
    EnemySpawnDataProxy record;
    record.key = node.String("key");
    record.position = OptionalVector3(node, "position");
    record.size = OptionalVector3(node, "size");
    record.scale = OptionalVector3(node, "scale");
    // An explicit null counts as no archetype, like a missing field.
    if (const auto archetype = node.OptionalField("archetype"); archetype.has_value() && !archetype->IsNull())
        record.archetype = Enemies::EnemyArchetype::Read(*archetype);
    record.weaponTier = NotNegative32(node, "weaponTier");
    record.rotation = node.OptionalFloat("rotation").value_or(0.0f);
    record.amount = NotNegative32(node, "amount");
    record.damage = node.OptionalDouble("damage").value_or(0.0);
    record.attackRange = node.OptionalDouble("attackRange").value_or(0.0);
    record.aggroRange = node.OptionalDouble("aggroRange").value_or(0.0);
    record.hp = node.OptionalDouble("hp").value_or(0.0);
    record.regen = node.OptionalDouble("regen").value_or(0.0);
    record.cooldown = NotNegative64(node, "cooldown");
    record.cooldownPerEach = Flag(node, "cooldownPerEach");
    record.withoutHpBar = Flag(node, "withoutHpBar");
    record.quest = Flag(node, "quest");
    record.boss = Flag(node, "boss");
    record.special = Flag(node, "special");
    record.showTimer = Flag(node, "showTimer");
    record.autoTarget = Flag(node, "autoTarget");
    record.notOverride = Flag(node, "notOverride");
    record.district = NotNegative32(node, "district");
    record.drop = node.OptionalList("drop", &ReadDrop);
    record.view = node.OptionalString("view").value_or("");
    record.optimumTime = node.OptionalFloat("optimumTime").value_or(0.0f);
    record.averageTime = node.OptionalFloat("averageTime").value_or(0.0f);
    record.difficult = node.OptionalFloat("difficult").value_or(0.0f);
    record.firstTime = node.OptionalFloat("firstTime").value_or(0.0f);
    record.skip = Flag(node, "skip");
    record.isStationary = Flag(node, "isStationary");
    record.cooldownDailyKillIncrement = node.OptionalInt64("cooldownDailyKillIncrement").value_or(0);
    record.hasGuards = Flag(node, "hasGuards");
    record.guardingSpawners =
        node.OptionalList("guardingSpawners", [](const AssetNode& entry) { return entry.AsString(); });
    // The income estimate divides by the cooldown: a spawner that respawns at once would earn without end.
    if (!record.skip && record.cooldown <= 0)
        node.Fail(fmt::format("spawner '{}' needs a cooldown of 1 second or more", record.key));
    return record;
}

DistrictSpawnDataProxy DistrictSpawnDataProxy::Read(const AssetNode& node) {
    DistrictSpawnDataProxy district;
    district.key = node.OptionalString("key").value_or("");
    district.i = node.Int32("i");
    // Without the field the colour stays white.
    if (node.Has("color"))
        district.color = UI::ReadColor(node, "color");
    district.enemySpawnsData = node.OptionalList("enemySpawnsData", &EnemySpawnDataProxy::Read);
    return district;
}

}  // namespace Orvane::Features::Location
