/*
 * Runs the gun store: weapons are opened for resources, random items are rolled from a pool of
 * keys, and the roll price climbs until a timed reset. GunStoreProvider publishes the config and
 * balance; GunStoreModel::Init joins them with the save record and builds the pool and the item
 * models. TryOpen and TryRoll both check the price, take it and only then change the record.
 * GunStoreProcessSubsystem::Update zeroes the same roll count that TryRoll raises, which brings
 * the price back to its start.
 */
#include "Features/GunStore/GunStoreModel.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Random.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/GunStore/GunStoreRepository.h"

namespace Orvane::Features::GunStore {

namespace {

struct OpenCost {
    const char* weapon;
    const char* resource;
    double value;
};

// Weapon keys must match the item keys in GunStoreConfig::Default letter for letter, or
// GetUnlockCost falls through to its prohibitive price.
constexpr OpenCost OpenCosts[] = {
    {"New_Knuckles", "Wood", 0.0},        {"New_Pistol", "Wood", 1800.0},
    {"New_Shotgun", "Apples", 3600.0},    {"New_Uzi", "Metals", 5400.0},
    {"New_Grenade_Launcher", "Saw", 7200.0}, {"New_Flamethrower", "Ingots", 9000.0},
    {"New_Sniper", "Chemicals", 10800.0}, {"New_RPG", "Pills", 12600.0},
    {"New_LaserGun", "Flour", 14400.0},
};

// The apparel every roll pool starts with.
constexpr const char* Apparel[] = {"Gloves", "Hat", "Sneakers", "TShirt", "BodyArmor"};

}  // namespace

GunStoreConfig GunStoreConfig::Default() {
    GunStoreConfig config;
    config.refreshRate = 86400;
    // A weapon finds its save record by its position here, so reordering or inserting entries
    // would hand existing opened flags to other weapons.
    config.items = {
        {"New_Knuckles", true, "Brass", "Knuckles", {}},
        {"New_Pistol", false, "Pistol_New", "Pistol", {}},
        {"New_Shotgun", false, "shotgun", "Shotgun", {}},
        {"New_Uzi", false, "Uzi", "Uzi", {}},
        {"New_Grenade_Launcher", false, "Grenade_Launcher", "Grenade Launcher", {}},
        {"New_Flamethrower", false, "Flamethrower", "Flamethrower", {}},
        {"New_Sniper", false, "SniperRifle", "Sniper Rifle", {}},
        {"New_RPG", false, "RocketLauncher", "RPG", {}},
        {"New_LaserGun", false, "LaserGun", "Lasergun", {}},
    };
    return config;
}

std::unique_ptr<GameResources::CostList> GunStoreBalance::GetUnlockCost(const std::string& weaponKey) {
    for (const OpenCost& cost : OpenCosts)
        if (weaponKey == cost.weapon)
            return GameResources::RentCost(cost.resource, cost.value);
    return GameResources::RentCost("Money", 2147483647.0);
}

std::unique_ptr<GameResources::CostList> GunStoreBalance::GetRollCost(int32_t start, int32_t rollsNum) {
    double sum = 0.0;
    // For start 2 and rollsNum 2 this adds 5 x 1.35^2 = 9.1125 and 5 x 1.35^3 = 12.301875; the
    // total 21.414375 is rounded once, not per roll.
    for (int32_t k = start; k < start + rollsNum; ++k)
        sum += 5.0 * std::pow(1.35, k);
    return GameResources::RentCost("ItemToken", rollsNum > 0 ? Core::FloatExtension::CircleNumber(sum) : 0.0);
}

void GunStoreItemModel::Init(GunStoreItemData* record, GunStoreItemConfig* config, GunStoreBalance* storeBalance) {
    BaseModel::Init(record, config, storeBalance);
    // Stored in the record itself, so IsOpened can answer without looking at the config.
    if (staticData->unlockedByDefault)
        data->opened->Value(true);
}

bool GunStoreItemModel::CanOpen(Core::GameContext& ctx) const {
    GameResources::RentedCost cost{GetUpgradeCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*cost.cost);
}

bool GunStoreItemModel::TryOpen(Core::GameContext& ctx) {
    GameResources::RentedCost cost{GetUpgradeCost()};
    auto& resources = GameResources::ResourcesRepository::Of(ctx);
    if (!resources.IsEnough(*cost.cost))
        return false;
    GameResources::Remove(resources, *cost.cost);
    data->opened->Value(true);
    // Init reads the opened flags only when it builds the pool, so a weapon opened later must be
    // added here to be rolled in this session.
    if (store != nullptr)
        store->items.push_back(staticData->itemKey);
    return true;
}

std::unique_ptr<GameResources::CostList> GunStoreItemModel::GetUpgradeCost() const {
    return GunStoreBalance::GetUnlockCost(staticData->itemKey);
}

void GunStoreModel::Init(GunStoreData* record, GunStoreConfig* config, GunStoreBalance* storeBalance) {
    BaseModel::Init(record, config, storeBalance);
    // The pool is rebuilt from scratch: five apparel keys, then the opened weapons. With only
    // New_Knuckles open it holds six keys, each with one entry.
    items.assign(std::begin(Apparel), std::end(Apparel));
    itemModels.clear();
    for (std::size_t i = 0; i < staticData->items.size(); ++i) {
        auto& model = itemModels.emplace_back(std::make_unique<GunStoreItemModel>());
        model->store = this;
        // The item model keeps a pointer to this element, so the config's list must not be resized
        // while the models live.
        GunStoreItemConfig& item = staticData->items[i];
        model->Init(&data->items->GetOrCreate(static_cast<int32_t>(i)), &item, storeBalance);
        if (model->IsOpened() || item.unlockedByDefault)
            items.push_back(item.itemKey);
    }
}

std::unique_ptr<GameResources::CostList> GunStoreModel::GetRollCost(int32_t rolls) const {
    return GunStoreBalance::GetRollCost(data->rolls->Value(), rolls);
}

bool GunStoreModel::TryRoll(Core::GameContext& ctx, int32_t n) {
    GameResources::RentedCost cost{GetRollCost(n)};
    auto& resources = GameResources::ResourcesRepository::Of(ctx);
    if (!resources.IsEnough(*cost.cost))
        return false;
    GameResources::Remove(resources, *cost.cost);
    GetRandomItem(ctx, n);
    // Raised after the payment, since GetRollCost starts from this count. With rolls at 3, a batch
    // of 10 pays for k = 3 to 12 and leaves 13 as the next start.
    data->rolls->Value(data->rolls->Value() + n);
    return true;
}

void GunStoreModel::GetRandomItem(Core::GameContext& ctx, int32_t amount) {
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    for (int32_t i = 0; i < amount; ++i) {
        GameReward::ItemReward reward;
        // Picked before totalRolls goes up, so the very first roll of a save is still seen as
        // such, and only the first item of a batch can be.
        reward.itemKey = GetRandomAvailableItemKey();
        reward.rarity = Game::Rarity::Common;
        reward.level = 1;
        reward.amount = 1.0;
        reward.force = true;
        reward.district = 0;
        reward.sourceKey = std::string(GameReward::ItemSources::GUN_STORE);
        reward.Apply(ctx);
        data->totalRolls->Value(data->totalRolls->Value() + 1);
        Core::Add(*rewards, GameReward::Reward(std::move(reward)));
    }
    // Each reward has already been applied in the loop; the whole batch is shown once, and the
    // list is handed over with it.
    GameReward::Show(std::move(rewards), ctx);
}

std::string GunStoreModel::GetRandomAvailableItemKey() const {
    // The first roll ever is fixed rather than random; the empty check also keeps the draw below
    // from indexing an empty pool.
    if (data->totalRolls->Value() == 0 || items.empty())
        return "New_Knuckles";
    return items[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int32_t>(items.size())))];
}

bool GunStoreModel::CanUnlock(Core::GameContext&, bool) {
    throw std::logic_error("The gun store is not bought");
}

void GunStoreModel::TryUnlock(Core::GameContext&, bool) {
    throw std::logic_error("The gun store is not bought");
}

std::unique_ptr<GameResources::CostList> GunStoreModel::GetUnlockCost() {
    throw std::logic_error("The gun store is not bought");
}

Engine::Task<void> GunStoreProvider::Provide(Core::GameContext& ctx) {
    // Both objects must exist before their raw pointers are published, and they stay owned here.
    config_ = std::make_unique<GunStoreConfig>(GunStoreConfig::Default());
    balance_ = std::make_unique<GunStoreBalance>();
    publications_.Slot<GunStoreConfig>(ctx, config_.get());
    publications_.Slot<GunStoreBalance>(ctx, balance_.get());
    co_return;
}

void GunStoreProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

void GunStoreProcessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr)
        return;
    for (int32_t i = 0; i < bin->elems.length; ++i)
        Update(*bin->elems.data[i], vars.totalSeconds);
}

void GunStoreProcessSubsystem::Update(GunStoreModel& store, int64_t totalSeconds) {
    store.diff.Value(store.data->lastRefresh->Value() + store.staticData->refreshRate - totalSeconds);
    // With lastRefresh 1000 and a rate of 86400, second 87400 gives 0 and changes nothing; 87401
    // gives -1 and resets. The new period counts from now, so several missed days cause a single
    // reset.
    if (store.diff.Value() < 0) {
        store.data->lastRefresh->Value(totalSeconds);
        store.data->rolls->Value(0);
    }
}

}  // namespace Orvane::Features::GunStore
