/*
 * Runs the gun smith's rolls, level-ups and unlocking over its save record. Init must come first,
 * as it binds the record and the balance; Populate then fills the ware tables and subscribes the
 * handlers that keep requiredExp and the road map in step with the saved levels. TryRoll checks
 * the price, RewardRandomItem charges, draws and grants item by item, and the tokens spent come
 * back as roll experience. The smith level is separate: TryLevelUp pays for it, and it decides
 * which weapons a roll can give.
 */
#include "Features/GunSmith/GunSmithModel.h"

#include <span>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/GunSmith/Private/WeightedPick.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::GunSmith {

namespace {

using Analytics::AnalyticsCommand;
using Analytics::AnalyticsConsts;
using Engine::DateTime;
using GameResources::RentedCost;
using GameResources::ResourcesRepository;

// The last number is the smith level that opens the weapon, so at level 3 the first three rows can
// be rolled.
const GunStoreRoadMapElement RoadMap[] = {
    {"Brass", "New_Knuckles", "Knuckles", 1},
    {"Bat", "New_BaseballBat", "Bat", 2},
    {"glock", "New_Pistol", "Pistol", 3},
    {"Shotgun_New", "New_Shotgun", "Shotgun", 4},
    {"Uzi", "New_Uzi", "Uzi", 5},
    {"Grenade_Launcher", "New_Grenade_Launcher", "Grenade Launcher", 6},
    {"SniperRifle", "New_Sniper", "Sniper Rifle", 7},
    {"RocketLauncherMultiple", "New_RPG", "RPG", 8},
    {"Minigun", "New_Minigun", "Minigun", 9},
    {"Flamethrower", "New_Flamethrower", "Flamethrower", 10},
    {"LaserGun", "New_LaserGun", "Laser Gun", 11},
    {"Suburb_Dual_Revolver", "Suburb_Dual_Revolver", "Dual Revolver", 12},
    {"Suburb_Scrapsword", "Suburb_Scrapsword", "Scrap Sword", 13},
    {"Suburb_Grenade_Launcher", "Suburb_Grenade_Launcher", "Auto Grenade Launcher", 14},
    {"Suburb_SuperSniper", "Suburb_SuperSniper", "Sniper Rifle", 15},
    {"Suburb_Gravity_Gun", "Suburb_Gravity_Gun", "Gravity Gun", 16},
};

// Clothes do not depend on the smith level: one is offered when its static data is published and a
// slot of its type is unlocked.
const char* const ClothingPool[] = {"Gloves", "Gloves2",  "Gloves3",    "Hat",         "Cap",
                                    "Helmet", "Sneakers", "Sneakers_2", "Sneakers_3",  "TShirt",
                                    "Jacket", "Jacket_2", "BodyArmor",  "BodyArmor_2", "BodyArmor_3"};

// Without a player the district counts as 0, where the first roll of a day costs 5.
int32_t LastDistrict(Core::GameContext& ctx) {
    const auto* player = ctx.Find<Inventory::PlayerModel>();
    return player != nullptr ? player->LastDistrict() : 0;
}

}  // namespace

GunSmithModel::GunSmithModel() = default;

GunSmithModel::~GunSmithModel() {
    // Both handlers capture this, so they must be gone before the model is.
    rollLevelSubscription_.Dispose();
    levelSubscription_.Dispose();
}

void GunSmithModel::Init(GunSmithData* record, GunSmithConfig* config, GunSmithBalance* smithBalance) {
    BaseModel::Init(record, config, smithBalance);
    // Done once per save: roll levels count from 1, and the inited flag keeps later starts from
    // resetting the level.
    if (!data->inited->Value()) {
        data->rollStartRarity->Value(1);
        data->inited->Value(true);
    }
    CheckDay();
    remainingTime.Value(SecondsToMidnight());
}

// May run again: the tables are copied afresh and the old subscriptions dropped before new ones
// are made, so no handler is doubled.
void GunSmithModel::Populate() {
    roadMapElements.assign(std::begin(RoadMap), std::end(RoadMap));
    clothingPool.assign(std::begin(ClothingPool), std::end(ClothingPool));
    rollLevelSubscription_.Dispose();
    levelSubscription_.Dispose();
    // TryRollLevelUp relies on this handler: raising the saved roll level has to refresh
    // requiredExp before its loop tests it again.
    rollLevelSubscription_ = data->rollStartRarity->Subscribe(
        [this](const int32_t&, const int32_t& level) { requiredExp.Value(balance->GetRequiredExp(level)); });
    // Marks each weapon up to the new level, so level 4 marks rows 1 to 4. The handler never
    // clears a mark; only a fresh copy of the table does.
    levelSubscription_ = data->level->Subscribe([this](const int32_t&, const int32_t& level) {
        for (GunStoreRoadMapElement& element : roadMapElements)
            if (element.level <= level)
                element.added = true;
    });
}

// The current UTC date in ticks, moved on by the cheat's extra days so that a day change can be
// tried without waiting.
int64_t GunSmithModel::Today() {
    return Engine::Clock::UtcNow().AddSeconds(Game::CheatVariables::Current().addDays * 86400.0).Date().ticks;
}

int64_t GunSmithModel::SecondsToMidnight() {
    const DateTime now =
        Engine::Clock::UtcNow().AddSeconds(Game::CheatVariables::Current().addDays * 86400.0);
    // At 23:59:30 this gives 30, and exactly at midnight a full day of 86400; parts of a second
    // are cut off.
    return (now.Date().ticks + DateTime::TicksPerDay - now.ticks) / DateTime::TicksPerSecond;
}

// Starts a new daily count when the saved date differs from today. Pricing and rolling both call
// it, so a midnight passed during play lowers the price again without a restart.
void GunSmithModel::CheckDay() {
    const int64_t today = Today();
    if (data->lastStartupDate->Value() == today)
        return;
    data->rollCountPerDay->Value(0);
    data->lastStartupDate->Value(today);
}

// Adds up the rolls one by one, because each raises the price of the next. With 3 rolls made today
// in district 2, two more cost 18 + 19 = 37.
std::unique_ptr<GameResources::CostList> GunSmithModel::GetRollCost(Core::GameContext& ctx, int32_t amount) {
    CheckDay();
    const int32_t district = LastDistrict(ctx);
    std::unique_ptr<GameResources::CostList> total = Core::ListPool<GameResources::ResourceData>::Rent();
    for (int32_t i = 0; i < amount; ++i) {
        RentedCost one{balance->GetRollCost(0, district, 1, data->rollCountPerDay->Value() + i)};
        GameResources::Add(*total, *one.cost);
    }
    return total;
}

bool GunSmithModel::CanRoll(Core::GameContext& ctx, int32_t amount, bool) {
    RentedCost price{GetRollCost(ctx, amount)};
    return ResourcesRepository::Of(ctx).IsEnough(*price.cost);
}

// Takes all the rolls or none: the whole batch must be affordable before the first is charged.
// Each token spent gives one point of experience, unless the roll level is already at its maximum.
bool GunSmithModel::TryRoll(Core::GameContext& ctx, int32_t amount) {
    if (amount <= 0 || !CanRoll(ctx, amount, false))
        return false;
    const double spent = RewardRandomItem(ctx, amount);
    if (!IsRollMaxLevel()) {
        const auto exp = static_cast<int32_t>(spent);
        data->rollExp->Value(data->rollExp->Value() + exp);
        data->rollTotalExp->Value(data->rollTotalExp->Value() + exp);
        TryRollLevelUp(ctx);
    }
    Core::ExecuteImmediate(ctx, AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::GUN_STORE,
                                                                     AnalyticsConsts::GUN_STORE_ROLL_10,
                                                                     data->rollCount->Value(), ctx));
    return true;
}

// Wares and district are read once, so the whole batch draws from the same list even if a reward
// changes the player meanwhile. Returns the tokens spent, which TryRoll turns into experience.
double GunSmithModel::RewardRandomItem(Core::GameContext& ctx, int32_t amount) {
    CheckDay();
    const std::vector<GunSmithWare> wares = GetAvailableWares(ctx);
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    const int32_t district = LastDistrict(ctx);
    double spent = 0;
    for (int32_t i = 0; i < amount; ++i) {
        {
            // Priced with the current daily count, which rises at the end of each pass, so the
            // charges add up to the total that GetRollCost quoted.
            RentedCost cost{balance->GetRollCost(0, district, 1, data->rollCountPerDay->Value())};
            spent += cost.cost->data[0].value;
            GameResources::Remove(ResourcesRepository::Of(ctx), *cost.cost);
        }
        const Inventory::Rarity rarity = GetRandomRarity();
        GameReward::ItemReward reward;
        reward.itemKey = GetRandomItem(wares);
        // The item is granted one rarity value above the drawn one, and the same number is passed
        // as its district.
        const int32_t tier = static_cast<int32_t>(rarity) + 1;
        reward.rarity = static_cast<Inventory::Rarity>(tier);
        reward.level = 1;
        reward.amount = 1;
        reward.force = true;
        reward.district = tier;
        reward.sourceKey = GameReward::ItemSources::GUN_STORE;
        reward.Apply(ctx);
        // Raised inside the loop, so only the first roll of a new save gets the fixed rarity and
        // item, even when it is part of a larger batch.
        data->rollCount->Value(data->rollCount->Value() + 1);
        data->rollCountPerDay->Value(data->rollCountPerDay->Value() + 1);
        Core::Add(*rewards, GameReward::Reward(std::move(reward)));
    }
    if (!silent)
        GameReward::Show(std::move(rewards), ctx);
    else
        Core::ListPool<GameReward::Reward>::Release(std::move(rewards));
    return spent;
}

// The first roll is Common; later ones draw from the table of the current roll level, with each
// entry's chance as its weight.
Inventory::Rarity GunSmithModel::GetRandomRarity() const {
    if (data->rollCount->Value() <= 0)
        return Inventory::Rarity::Common;
    const auto& rows = balance->probabilities;
    const auto row = static_cast<std::size_t>(std::max(1, RollLevel()) - 1);
    // Has to come before the clamp below, where rows.size() - 1 would wrap round on an empty
    // table. With 10 rows, roll level 12 uses the last one, index 9.
    if (rows.empty())
        return Inventory::Rarity::Common;
    const std::vector<ProbabilityData>& table = rows[std::min(row, rows.size() - 1)];
    return GetRandomElementWithIntervals(std::span<const ProbabilityData>(table),
                                         [](const ProbabilityData& entry) { return entry.chance; })
        .rarity;
}

std::string GunSmithModel::GetRandomItem(const std::vector<GunSmithWare>& wares) const {
    if (data->rollCount->Value() <= 0)
        return FirstRollItem;
    return GunSmithBalance::GetRandomAvailableItemKey(std::span<const GunSmithWare>(wares));
}

// Lists the clothes that fit an unlocked slot, followed by the whole weapon road map. Weapons
// above the smith level stay in the list with their last field false, and the draw in
// GunSmithBalance passes over them.
std::vector<GunSmithWare> GunSmithModel::GetAvailableWares(Core::GameContext& ctx) {
    unlockSlotsTypes.clear();
    if (const auto* player = ctx.Find<Inventory::PlayerModel>())
        for (const auto& slot : player->slotModels)
            if (!slot->IsLocked() && slot->Type() != Items::ItemType::Weapon)
                unlockSlotsTypes.insert(slot->Type());
    std::vector<GunSmithWare> wares;
    const auto& items = ctx.GetKeyBin<Items::ItemStaticData*>();
    for (const std::string& key : clothingPool) {
        Items::ItemStaticData* item = nullptr;
        if (Core::TryGet(items, Core::StringHash(key), item) && item != nullptr &&
            unlockSlotsTypes.contains(item->type))
            wares.push_back({key, 0, false, true});
    }
    for (const GunStoreRoadMapElement& element : roadMapElements)
        wares.push_back({element.weaponKey, element.level, true, Level() >= element.level});
    return wares;
}

std::string GunSmithModel::GetRandomAvailableItemKey(Core::GameContext& ctx) {
    const std::vector<GunSmithWare> wares = GetAvailableWares(ctx);
    return GunSmithBalance::GetRandomAvailableItemKey(std::span<const GunSmithWare>(wares));
}

// Without a config there is no upper limit; IsMaxLevel follows the same rule for the smith level.
bool GunSmithModel::IsRollMaxLevel() const {
    return staticData != nullptr && RollLevel() >= staticData->rollMaxLevel;
}

// One batch can raise several levels, and the remainder carries over. With 30 points and needs of
// 12 and then 10, two levels are gained and 8 points stay.
void GunSmithModel::TryRollLevelUp(Core::GameContext& ctx) {
    while (data->rollExp->Value() >= requiredExp.Value()) {
        // Must come before the level is raised, since that replaces requiredExp with the need of
        // the next level.
        data->rollExp->Value(data->rollExp->Value() - requiredExp.Value());
        data->rollStartRarity->Value(RollLevel() + 1);
        Core::ExecuteImmediate(
            ctx, AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::GUN_STORE,
                                                      AnalyticsConsts::GUN_STORE_LEVEL_UP, RollLevel(), ctx));
    }
}

std::unique_ptr<GameResources::CostList> GunSmithModel::GetLevelUpCost() const {
    return balance->GetLevelUpCost(Level());
}

bool GunSmithModel::CanLevelUp(Core::GameContext& ctx) const {
    RentedCost price{GetLevelUpCost()};
    return ResourcesRepository::Of(ctx).IsEnough(*price.cost) && !IsMaxLevel();
}

bool GunSmithModel::IsMaxLevel() const {
    return staticData != nullptr && Level() >= staticData->maxLevel;
}

// Pays and raises the smith level by one, or returns false and changes nothing.
bool GunSmithModel::TryLevelUp(Core::GameContext& ctx) {
    if (!CanLevelUp(ctx))
        return false;
    {
        // The price depends on the current level, so it is taken before the level changes. The
        // analytics call below reads Level() afterwards and so reports the new level.
        RentedCost price{GetLevelUpCost()};
        GameResources::Remove(ResourcesRepository::Of(ctx), *price.cost);
    }
    data->level->Value(Level() + 1);
    Core::ExecuteImmediate(
        ctx, AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::GUN_STORE,
                                                  AnalyticsConsts::GUN_STORE_TIER_UP, Level(), ctx));
    return true;
}

bool GunSmithModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    RentedCost price{GetUnlockCost()};
    return ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, true);
}

// Unlocking charges the renovation price of 25 Money and then tries the first level-up.
void GunSmithModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!CanUnlock(ctx, withBuy))
        return;
    {
        RentedCost price{GetUnlockCost()};
        GameResources::Remove(ResourcesRepository::Of(ctx), *price.cost);
    }
    data->isUnlocked->Value(true);
    Core::ExecuteImmediate(ctx,
                           AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::GUN_STORE, "Unlocked", ctx));
    // Charged separately at the level-up price; if the player cannot afford it, the smith stays
    // unlocked at its present level.
    TryLevelUp(ctx);
}

std::unique_ptr<GameResources::CostList> GunSmithModel::GetUnlockCost() {
    return balance->GetRenovationCost();
}

}  // namespace Orvane::Features::GunSmith
