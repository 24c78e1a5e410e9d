/*
 * Builds and publishes a spawn model for each spawn config of the city, joined with its saved
 * data. Setup must have created the data model before Init reads it, and the provider must have
 * filled its spawns by then. Init compares today's date with that of the last start, and a new day
 * resets the daily kill counts. It registers the console commands last; the destructor removes
 * them.
 */
#include "Features/Location/Temporary/TemporaryLocationRepository.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/AB/ABModel.h"
#include "Features/Enemies/EnemySpawnBalance.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Location/LocationConsoleCommands.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Game/CheatVariables.h"
#include "Game/IOnScreen.h"
#include "Game/Keys/EnemySpawnKeys.h"

namespace Orvane::Features::Location {

namespace {

constexpr const char* BossDropKey = "New_BaseballBat";

GameReward::RewardConfig BossResourceDrop() {
    GameReward::RewardConfig drop;
    drop.Type = GameReward::RewardType::Resource;
    drop.Amount = 1.0;
    drop.CurrencyKey = BossDropKey;
    drop.Icon = BossDropKey;
    return drop;
}

GameReward::RewardConfig BossItemDrop() {
    GameReward::RewardConfig drop;
    drop.Type = GameReward::RewardType::Item;
    drop.Amount = 1.0;
    drop.ItemKey = BossDropKey;
    drop.ItemDistrict = 1;
    drop.ItemLevel = 1;
    drop.Rarity = Inventory::Rarity::Common;
    drop.Icon = BossDropKey;
    drop.sourceKey = "boss_drop";
    return drop;
}

}  // namespace

TemporaryLocationRepository::TemporaryLocationRepository() = default;

TemporaryLocationRepository::~TemporaryLocationRepository() {
    LocationConsoleCommands::Remove(*this);
}

void TemporaryLocationRepository::Setup(Core::DataModel& root) {
    root.Create(locationDataModel, "locationDataModel");
}

Engine::DateTime TemporaryLocationRepository::Today() {
    // The cheat shifts the clock by whole days of 86400 seconds, and Date() then drops the time of
    // day. With addDays at 1, any hour today gives tomorrow's date.
    return Engine::Clock::UtcNow().AddSeconds(Inventory::CheatVariables::Current().addDays * 86400.0).Date();
}

void TemporaryLocationRepository::Init(Core::GameContext& ctx) {
    temporaryLocationProvider = ctx.Find<TemporaryLocationProvider>();
    balance = ctx.Get<LocationBalance>();
    enemySpawnBalance = ctx.Get<Enemies::EnemySpawnBalance>();
    abModel = ctx.Find<AB::ABModel>();
    model = std::make_unique<LocationModel>();
    model->Init(locationDataModel, nullptr, balance);
    model->spawnModels = &ctx.GetKeyBin<Enemies::EnemySpawnModel*>();
    enemySpawnBalance->Init(ctx);

    lastStartupDate = Engine::DateTime{locationDataModel->last_startup_date->Value()};
    const Engine::DateTime today = Today();
    // Any other date counts, even an earlier one, so taking back the addDays cheat starts a new
    // day too.
    const bool newDay = lastStartupDate.Date() != today;

    // Without a provider no spawn is made, yet the date is still stored and the commands are still
    // added. The loop must take references, because CreateSpawnModel passes the config's address
    // to the model.
    if (temporaryLocationProvider != nullptr)
        for (Enemies::EnemySpawnConfig& config : temporaryLocationProvider->spawns) {
            Enemies::EnemySpawnModel& spawn = CreateSpawnModel(ctx, config, newDay);
            publications_.ToKeyBin(*model->spawnModels, Core::StringHash(config.key), &spawn);
            if (config.showTimer)
                publications_.ToBin(ctx.GetBin<::Orvane::Camera::IOnScreen*>(), &spawn);
        }
    // Stored after the loop, once each spawn has had its reset. Later starts on the same date then
    // leave the counts alone.
    if (newDay)
        locationDataModel->last_startup_date->Value(today.ticks);
    LocationConsoleCommands::Add(*this, ctx);
}

Enemies::EnemySpawnModel& TemporaryLocationRepository::CreateSpawnModel(Core::GameContext&,
                                                                        Enemies::EnemySpawnConfig& config,
                                                                        bool newDay) {
    // Each model is held by its own pointer, so its address survives growth of the list; the bins
    // refer to it by that address.
    auto& spawn = spawnModels_.emplace_back(std::make_unique<Enemies::EnemySpawnModel>());
    // This boss drops the same key twice, once as a resource and once as an item. Both are in
    // place before the model's Init.
    if (config.key == Keys::EnemySpawnKeys::PUNK_BOSS) {
        spawn->specialDrops.push_back(BossResourceDrop());
        spawn->specialDrops.push_back(BossItemDrop());
    }
    Core::SpawnDataModel& saved = locationDataModel->spawns->GetOrCreate(config.key);
    // Reset ahead of Init, so the model starts the day from a count of zero.
    if (newDay)
        saved.dayKillCount->SetWithoutNotify(0);
    spawn->Init(&saved, &config, enemySpawnBalance);
    return *spawn;
}

}  // namespace Orvane::Features::Location
