/*
 * Holds the rules of a companion and of a crew slot: reading their designer data, pricing,
 * unlocking, levelling, evolving and equipping. The balance works out the numbers, while the
 * models keep their state in the save records and ask the balance for prices and damage. Init must
 * run before a companion's stats are used, as it makes them and attaches the modifiers that follow
 * the level. Purchases share one pattern: check, rent the price, change the record and take the
 * resources.
 */
#include "Features/Companions/CompanionModel.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Companions {

namespace {

using Core::StatType;
using GameResources::RentedCost;

// The base values of a companion unit's stats, in the order they are made.
constexpr std::pair<StatType, double> BaseStats[] = {
    {StatType::Damage, 0},
    {StatType::AttackRange, 12},
    {StatType::AttackRate, 1},
    {StatType::AdditionalAttackSpeed, 1},
    {StatType::Spread, 10},
    {StatType::BulletSpeed, 50},
    {StatType::CritChance, 0},
    {StatType::CritMult, 0},
    {StatType::Ammunition, -1},
    {StatType::HeadshotChance, 0},
    {StatType::HeadshotMultiplier, 0},
    {StatType::Splash, 0},
    {StatType::Jackpot, 0},
    {StatType::AidKit, 0},
    {StatType::ShardsCount, 0},
    {StatType::ShardsDamageMultiplier, 0},
    {StatType::AdditionalBarrelsCount, 0},
    {StatType::AttackCollateralRange, 0},
    {StatType::SequentialShotsCount, 0},
};

}  // namespace

CompanionStaticData CompanionStaticData::Read(const Engine::AssetNode& node) {
    CompanionStaticData d;
    d.key = node.String("key");
    d.rarity = node.Enum("rarity", Game::RarityNames);
    // Relies on the rarities being declared in rising order. Refusing here names the faulty field
    // at load, before GetDamageValue would throw while a model is built.
    if (d.rarity > Inventory::Rarity::Rare)
        node.Field("rarity").Fail("a companion is Common, Uncommon or Rare");
    d.viewKey = node.String("viewKey");
    d.weaponViewKey = node.String("weaponViewKey");
    d.brain = node.OptionalString("brain").value_or("");
    d.icon = node.String("icon");
    d.currencyKey = node.String("currencyKey");
    return d;
}

CompanionSlotConfig CompanionSlotConfig::Read(const Engine::AssetNode& node) {
    CompanionSlotConfig c;
    c.key = node.String("key");
    c.slotIcon = node.String("slotIcon");
    c.num = node.Int32("num");
    if (c.num < 0 || c.num > 2)
        node.Field("num").Fail("a crew slot's num is 0, 1 or 2");
    return c;
}

// Must run before slots are priced: until then the incomes are zero and the prices are worked out
// from zero.
void CompanionBalance::CalcSlotGps(const Simulation::SimulationData& data) {
    for (std::size_t i = 0; i < slotGps.size(); ++i)
        slotGps[i] = data.GetGps(slotTimings[i], "Money");
}

std::unique_ptr<GameResources::CostList> CompanionBalance::GetSlotUnlockCost(int32_t slotNum) const {
    if (slotNum < 0 || slotNum >= static_cast<int32_t>(slotGps.size()))
        throw std::out_of_range("slotNum");
    // Income per second times 1800 seconds: 10 a second gives 18000 before rounding.
    return GameResources::RentCost(
        "Money", Core::FloatExtension::CircleNumber(slotGps[static_cast<std::size_t>(slotNum)] * 60.0 * 30.0));
}

// At level 50 the curve gives 0.5^1.35, about 0.392, so a Rare companion scaled to 900000 deals
// about 353000 and a Common one a quarter of that. At level 100 the power is 1 and a Rare one
// reaches the full figure.
double CompanionBalance::GetDamageValue(Inventory::Rarity rarity, int32_t level, double maxGunDamage) {
    double k = 0.0;
    switch (rarity) {
        case Inventory::Rarity::Common: k = 0.25; break;
        case Inventory::Rarity::Uncommon: k = 0.5; break;
        case Inventory::Rarity::Rare: k = 1.0; break;
        default: throw std::out_of_range("rarity");
    }
    const float a = static_cast<float>(level) / 100.0f;
    return std::pow(static_cast<double>(a), 1.35) * maxGunDamage * k;
}

double CompanionBalance::GetAttackRate(std::string_view, Inventory::Rarity, int32_t) {
    return 1.0;
}

// Level 10 costs 10 units of the currency and about 124 "Money", as 1.12^10 is about 3.11.
std::unique_ptr<GameResources::CostList> CompanionBalance::GetCost(std::string_view currency, int32_t level) {
    std::unique_ptr<GameResources::CostList> cost = GameResources::RentCost(currency, level);
    const float money = std::pow(1.12f, static_cast<float>(level)) * 40.0f;
    Core::Add(*cost, GameResources::ResourceData("Money", money));
    return cost;
}

std::unique_ptr<GameResources::CostList> CompanionBalance::GetUnlockCost(std::string_view currency) {
    return GameResources::RentCost(currency, 1.0);
}

CompanionModel::CompanionModel() = default;

CompanionModel::~CompanionModel() {
    // The stats let go of the modifiers before either goes.
    for (const auto& [type, modifier] : modifiers)
        if (Core::Stat* stat = nullptr; Core::TryGetValue(stats, static_cast<int32_t>(type), stat) && stat)
            stat->RemoveModifier(modifier.get());
}

void CompanionModel::Init(CompanionDataModel* record, CompanionStaticData* companion, CompanionBalance* numbers) {
    BaseModel::Init(record, companion, numbers);
    // Only a record never used before is given level 1; the flag keeps a saved level from being
    // reset at the next start.
    if (!data->inited->Value()) {
        data->level->Value(1);
        data->inited->Value(true);
    }
    const Inventory::Rarity rarity = staticData->rarity;
    CompanionBalance::GetDamageValue(rarity, 1, MaxGunDamage);  // refuses an unknown rarity up front
    // Rarity is captured by value, so the modifier needs only a level to work out its damage and
    // holds no pointer back to the model.
    modifiers[StatType::Damage] = std::make_unique<Core::StatModifier>(
        "Damage", StatType::Damage,
        [rarity](int32_t level) { return CompanionBalance::GetDamageValue(rarity, level, MaxGunDamage); },
        Core::StatModType::Flat);
    modifiers[StatType::AttackRate] = std::make_unique<Core::StatModifier>(
        "AttackRate", StatType::AttackRate, [](int32_t) { return 1.0; }, Core::StatModType::Flat);

    ownedStats.reserve(std::size(BaseStats));
    // ownedStats owns the stats, and the map holds plain pointers to them for lookup by type.
    for (const auto& [type, value] : BaseStats) {
        auto& stat = ownedStats.emplace_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
        stat->type = static_cast<int32_t>(type);
        int32_t slot = 0;
        Core::Set(stats, static_cast<int32_t>(type), stat.get(), slot);
    }
    // Runs once the stats exist. Both types must be listed in BaseStats, since the result of the
    // lookup is used directly. UpdateValue then gives each modifier its first value from the
    // current level.
    for (StatType type : {StatType::Damage, StatType::AttackRate}) {
        Core::StatModifier& modifier = *modifiers[type];
        Core::Stat* stat = nullptr;
        Core::TryGetValue(stats, static_cast<int32_t>(type), stat);
        stat->AddModifier(&modifier);
        modifier.UpdateValue(Level());
    }
    businessModifiers.clear();
}

// Compares rarity alone: two companions of the same rarity give 0 whatever their levels.
int32_t CompanionModel::CompareTo(const CompanionModel& other) const {
    const auto mine = static_cast<int32_t>(Rarity());
    const auto theirs = static_cast<int32_t>(other.Rarity());
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

bool CompanionModel::CanUnlock(Core::GameContext& ctx) const {
    RentedCost price{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost) && !IsUnlocked();
}

void CompanionModel::TryUnlock(Core::GameContext& ctx) {
    if (!CanUnlock(ctx))
        return;
    RentedCost price{GetUnlockCost()};
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    data->isUnlocked->Value(true);
    // The companion can no longer be unlocked, so its action marker goes out at once.
    canUnlock.Value(false);
}

std::unique_ptr<GameResources::CostList> CompanionModel::GetUnlockCost() const {
    return CompanionBalance::GetUnlockCost(staticData->currencyKey);
}

bool CompanionModel::IsMaxLevel() const {
    return Level() >= balance->maxLevel;
}

std::unique_ptr<GameResources::CostList> CompanionModel::GetCost() const {
    return CompanionBalance::GetCost(staticData->currencyKey, Level());
}

bool CompanionModel::CanUpgrade(Core::GameContext& ctx) const {
    if (IsMaxLevel())
        return false;
    RentedCost price{GetCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost);
}

bool CompanionModel::TryUpgrade(Core::GameContext& ctx) {
    if (!CanUpgrade(ctx))
        return false;
    // The price has to be taken before the level rises, because GetCost reads the current level.
    // Going from 4 to 5 costs 4 units of the currency and about 63 "Money".
    RentedCost price{GetCost()};
    data->level->Value(Level() + 1);
    UpdateStats();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    return true;
}

void CompanionModel::UpdateStats() {
    for (const auto& [type, modifier] : modifiers)
        modifier->UpdateValue(Level());
}

// Asks the curve directly, so this is the level's own damage without anything else the Damage stat
// may carry.
double CompanionModel::GetNextDamageValue() const {
    return CompanionBalance::GetDamageValue(Rarity(), Level() + 1, MaxGunDamage);
}

// Needs Init to have made the stats, as the one found is used without a check.
double CompanionModel::Damage() {
    Core::Stat* stat = nullptr;
    Core::TryGetValue(stats, static_cast<int32_t>(StatType::Damage), stat);
    return stat->Value();
}

double CompanionModel::AttackRate() {
    return Core::GetAttackRate(stats);
}

// The first evolution needs 10 copies, the second 20, and the last of the default five needs 50.
bool CompanionModel::CanEvo() const {
    const int32_t evolution = data->evolution->Value();
    return data->copies->Value() >= CompanionBalance::GetEvoReq(evolution) && evolution < balance->maxEvolution;
}

void CompanionModel::TryEvo() {
    if (!CanEvo())
        return;
    const int32_t evolution = data->evolution->Value();
    // Spare copies carry over: 25 copies at evolution 0 leave 15, which is short of the 20 the
    // next one needs. The requirement is that of the old evolution, so it is worked out before the
    // number rises.
    data->copies->Value(data->copies->Value() - CompanionBalance::GetEvoReq(evolution));
    data->evolution->Value(evolution + 1);
}

void CompanionModel::EquipToBusiness(std::string_view businessType) {
    data->usedAsManager->Value(true);
    data->businessKey->Value(std::string(businessType));
}

void CompanionModel::UnEquipFromBusiness() {
    data->usedAsManager->Value(false);
}

// A step in rarity weighs 1000, so with levels from 0 to 999 a rarer companion gets the higher
// number, and level decides within a rarity.
int32_t CompanionModel::GetNumber() const {
    return Level() + static_cast<int32_t>(Rarity()) * 1000 + 1000;
}

void CompanionSlotModel::Equip(CompanionModel& model) {
    // The key is written before the flags, so whatever reacts to the companion's "equipped" can
    // already find the slot by its key.
    data->companionKey->Value(model.Key());
    model.data->equipped->Value(true);
    data->equipped->Value(true);
}

// The companion passed in must be this slot's occupant: its flag and the slot's are cleared
// together and no key is compared.
void CompanionSlotModel::Unequip(CompanionModel& equippedItem) {
    equippedItem.data->equipped->Value(false);
    data->equipped->Value(false);
}

bool CompanionSlotModel::CanUnlock(Core::GameContext& ctx, bool withBuy, bool withShow) const {
    RentedCost price{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, withShow) &&
           !IsUnlocked();
}

void CompanionSlotModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!CanUnlock(ctx, withBuy, true))
        return;
    // The price is rented a second time, as the list used by CanUnlock stayed inside that call.
    RentedCost price{GetUnlockCost()};
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    data->isUnlocked->Value(true);
}

std::unique_ptr<GameResources::CostList> CompanionSlotModel::GetUnlockCost() const {
    // The price follows the slot's num and the incomes held by the balance, so it changes when
    // CalcSlotGps runs again with other data.
    return balance->GetSlotUnlockCost(staticData->num);
}

}  // namespace Orvane::Features::Companions
