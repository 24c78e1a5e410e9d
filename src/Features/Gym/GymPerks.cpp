/*
 * Turns the gym's perk tables into modifiers on the gym model's stats. Read functions parse the
 * table entries, and each model pairs one entry with its saved level. WarmUp builds a modifier
 * from the entry, evaluates it at the saved level and adds it to the stat; LevelUp raises the
 * saved level and refreshes that modifier. Level-up perks can also grant potions, which go
 * straight to saved counters and need no modifier. The stat holds a raw pointer to a modifier the
 * perk model owns, so perk models must be destroyed while the GymModel is still alive.
 */
#include "Features/Gym/GymPerks.h"

#include <fmt/format.h>

#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Text/CompositeFormat.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymModel.h"

namespace Orvane::Features::Gym {

using Core::StatType;

namespace {

// Suffix comes before prefix and both are plain strings, so swapping them at a call still
// compiles. Callers run UpdateValue at the saved level before adding the result to a stat.
std::unique_ptr<Core::StatModifier> MakeModifier(std::string name, StatType stat, Core::StatModType type,
                                                 std::function<double(int32_t)> value,
                                                 std::string suffix = {}, std::string prefix = {}) {
    return std::make_unique<Core::StatModifier>(std::move(name), stat, std::move(value), type, 0,
                                                std::move(suffix), std::move(prefix));
}

// Does nothing for a perk that was never warmed up, whose model is null, or for a potion perk,
// whose modifier is null.
void Detach(GymModel* model, StatType stat, Core::StatModifier* modifier) {
    if (model != nullptr && modifier != nullptr)
        model->StatOf(stat).RemoveModifier(modifier);
}

}  // namespace

namespace Perks {

// Types without a case yield 0. Several cases treat levels below 1 apart, so that an unbought perk
// does not get the formula's constant part.
double GymPerksBalance::GetValue(StatType type, int32_t level) {
    const auto l = static_cast<float>(level);
    switch (type) {
        case StatType::Energy:
        case StatType::EnergyRegen:
        case StatType::Stamina:
        case StatType::StaminaRegen:
            return 10.0f * l;
        case StatType::SuperSuccessEnergyConsumption:
            // Falls as the level rises but stays above zero: 92 at level 0, 46 at level 12.5 on
            // the curve, 18.4 at level 50.
            return 92.0f / (0.08f * l + 1.0f);
        case StatType::SuperSuccessRange:
            return level < 1 ? 0.0f : GymBalance::Asymptote(l, 3.0f, 80.0f) + 12.0f;
        case StatType::CritExercise:
            // Level 0 gives nothing, then the first level jumps to 3 + 7 = 10 and each later one
            // adds 3.
            return level == 0 ? 0.0f : 3.0f * l + 7.0f;
        case StatType::CritValueExercise:
            return 0.15 * level + 1.5;
        case StatType::PointerSpeed:
            return level < 1 ? 1.0f : 0.12f * l + 1.0f;
        case StatType::AdrenalineCapacity:
            // Level 1 gives 1 * 6 + 24 = 30 and level 2 gives 2 * 7 + 24 = 38, so the steps grow
            // with the level.
            return level < 1 ? 0.0f : l * (l + 5.0f) + 24.0f;
        case StatType::AdrenalineConversion:
            return 4.0f * l + 10.0f;
        case StatType::DoYpady:
            return 3.0f * l;
        case StatType::Concentration:
            return 0.03 * level + 1.0;
        case StatType::PumpRage:
            return l;
        case StatType::PumpRageValue:
            return l + 5.0f;
        default:
            return 0.0;
    }
}

// The level is ignored. The list is rented from the pool, and the caller must release it, as
// Upgrade does.
std::unique_ptr<GameResources::CostList> GymPerksBalance::GetCost(int32_t) {
    auto cost = Core::ListPool<GameResources::ResourceData>::Rent();
    Core::Add(*cost, GameResources::ResourceData("", 0.0));
    return cost;
}

StatGymPerk StatGymPerk::Read(const Engine::AssetNode& node) {
    StatGymPerk perk;
    perk.key = node.String("key");
    perk.icon = node.String("icon");
    perk.label = node.String("label");
    perk.description = node.String("description");
    perk.prefix = node.String("prefix");
    perk.suffix = node.String("suffix");
    perk.statType = Core::ReadStatType(node.Field("statType"));
    perk.statModType = node.Enum("statModType", Core::StatModTypeNames);
    // The key names the perk's saved level in the repository, so an entry without one is refused
    // at load.
    if (perk.key.empty())
        throw Engine::AssetError("A gym perk has no key", node.File());
    return perk;
}

GymPerkModel::GymPerkModel(GymPerk& perkData, const StatGymPerk& config)
    : data(&perkData), staticData(&config) {}

// The body runs before the members are destroyed, so the stat drops its pointer before
// statModifier frees the object.
GymPerkModel::~GymPerkModel() {
    Detach(model_, staticData->statType, statModifier.get());
}

void GymPerkModel::WarmUp(GymModel& model) {
    const StatType stat = staticData->statType;
    statModifier = MakeModifier(
        staticData->key, stat, staticData->statModType,
        [stat](int32_t level) { return GymPerksBalance::GetValue(stat, level); }, staticData->suffix,
        staticData->prefix);
    statModifier->UpdateValue(Level());
    model.StatOf(stat).AddModifier(statModifier.get());
    model_ = &model;
}

int32_t GymPerkModel::Level() const {
    return data->level->Value();
}

// Works before WarmUp too: only the saved level rises then, and a later WarmUp starts from it.
void GymPerkModel::LevelUp() {
    data->level->Value(Level() + 1);
    if (statModifier != nullptr)
        statModifier->UpdateValue(Level());
}

void GymPerkModel::Upgrade() {
    // The cost entry has no resource: always affordable, nothing to spend.
    Core::ListPool<GameResources::ResourceData>::Release(GymPerksBalance::GetCost(Level()));
    LevelUp();
}

// Dereferences statModifier, so WarmUp must have run.
std::string GymPerkModel::GetDescription(int32_t nextLevel) const {
    return Engine::FormatText(staticData->description, statModifier->ToString(),
                              statModifier->NextLevelValue(nextLevel));
}

}  // namespace Perks

namespace LevelUpPerks {

std::string BaseLevelUpPerk::Text() const {
    switch (kind) {
        case LevelUpPerkKind::EnergyPotion:
            return fmt::format("+{} energy potions", amount);
        case LevelUpPerkKind::StaminaPotion:
            return fmt::format("+{} stamina potions", amount);
        case LevelUpPerkKind::Stat:
            return fmt::format("+{}{} {}", amount, suffix, Core::GetName(statType));
    }
    // Reached only by a kind outside the enumerators.
    return {};
}

BaseLevelUpPerk BaseLevelUpPerk::Read(const Engine::AssetNode& node) {
    static constexpr Engine::EnumName<LevelUpPerkKind> kinds[] = {
        {"EnergyPotion", LevelUpPerkKind::EnergyPotion},
        {"StaminaPotion", LevelUpPerkKind::StaminaPotion},
        {"Stat", LevelUpPerkKind::Stat},
    };
    BaseLevelUpPerk perk;
    perk.key = node.String("key");
    perk.kind = node.Enum("kind", kinds);
    perk.amount = node.Float("amount");
    // Potion entries need none of these fields; their statType keeps its default, which WarmUp
    // never uses for them.
    if (perk.kind == LevelUpPerkKind::Stat) {
        perk.suffix = node.String("suffix");
        perk.statType = Core::ReadStatType(node.Field("statType"));
        perk.statModType = node.Enum("statModType", Core::StatModTypeNames);
    }
    return perk;
}

GymLevelUpPerkModel::GymLevelUpPerkModel(GymPerk& perkData, const BaseLevelUpPerk& config)
    : data(&perkData), staticData(&config) {}

GymLevelUpPerkModel::~GymLevelUpPerkModel() {
    Detach(model_, staticData->statType, statModifier.get());
}

void GymLevelUpPerkModel::WarmUp(GymModel& model) {
    // Set before the early return, because LevelUp reaches the potion counters through it.
    model_ = &model;
    if (staticData->kind != LevelUpPerkKind::Stat)
        return;
    // The bonus is linear in the level: an amount of 5 gives 15 at level 3.
    const float amount = staticData->amount;
    statModifier = MakeModifier("", staticData->statType, staticData->statModType,
                                [amount](int32_t level) { return amount * static_cast<float>(level); });
    statModifier->UpdateValue(Level());
    model.StatOf(staticData->statType).AddModifier(statModifier.get());
}

int32_t GymLevelUpPerkModel::Level() const {
    return data->level->Value();
}

void GymLevelUpPerkModel::LevelUp() {
    data->level->Value(Level() + 1);
    // Without WarmUp the level is still saved, but no potions are added and no modifier is
    // refreshed.
    if (model_ == nullptr)
        return;
    // Potion counts are whole numbers, so the fraction is cut: 2.9 adds 2.
    const auto amount = static_cast<int32_t>(staticData->amount);
    switch (staticData->kind) {
        case LevelUpPerkKind::EnergyPotion:
            model_->data->energyPotion->Value(model_->data->energyPotion->Value() + amount);
            break;
        case LevelUpPerkKind::StaminaPotion:
            model_->data->staminaPotion->Value(model_->data->staminaPotion->Value() + amount);
            break;
        case LevelUpPerkKind::Stat:
            // The modifier exists here, since WarmUp sets model_ and, for this kind, builds the
            // modifier in the same call.
            statModifier->UpdateValue(Level());
            break;
    }
}

}  // namespace LevelUpPerks

GymTables GymTables::Read(const Engine::AssetNode& node) {
    GymTables tables;
    tables.perks = node.List("perks", &Perks::StatGymPerk::Read);
    tables.levelUpPerks = node.List("levelUpPerks", &LevelUpPerks::BaseLevelUpPerk::Read);
    tables.achievements = node.List("achievements", &Achievements::GymBaseAchievement::Read);
    return tables;
}

GymTables GymTables::Shipped() {
    return Read(Engine::AssetDatabase::Main().Root(GymAsset));
}

}  // namespace Orvane::Features::Gym
