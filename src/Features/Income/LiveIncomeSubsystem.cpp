/*
 * Estimates from live stats how fast the player earns, and writes the result into the resource
 * models. Each update looks the models up once, then ProcessPve works out a fight against each
 * eligible enemy group and leaves the rates on its spawner. UpdateGps sums those rates afterwards,
 * so the order of the two matters. Money and token rates from fights only rise, while business
 * rates are overwritten each time.
 */
#include "Features/Income/LiveIncomeSubsystem.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/KeyBin.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Stats/StatType.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Enemies/EnemyArchetype.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/Income/Private/IncomeConsoleCommands.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/ItemDrop/ItemDropRepository.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Income {

namespace {

using Core::StatType;
using Game::WeaponType;

// The enemies of a group that fight the player at once.
float FightingCount(int32_t amount) {
    // One enemy gives 1, three give 2, and five or more stay at 3.
    return std::min((static_cast<float>(amount) + 1.0f) * 0.5f, 3.0f);
}

// A hit of the group's weapon after the player's defense.
double Hit(double damage, double defense, const Enemies::EnemyArchetype* archetype) {
    // Defense takes off at most three quarters: damage 100 against defense 90 still hits for 25,
    // not 10.
    const double hit = std::max(0.25 * damage, damage - defense);
    if (archetype == nullptr || !archetype->weapon.has_value())
        return hit;
    switch (archetype->weapon->weaponType) {
        case WeaponType::Shotgun:
        case WeaponType::DualRevolver:
            return hit * 3.0;
        case WeaponType::RocketLauncher:
            return hit * 4.0;
        // These two ignore defense, so they return the full damage instead of the reduced hit.
        case WeaponType::Flamethrower:
        case WeaponType::LaserGun:
            return damage;
        default:
            return hit;
    }
}

// A saved rate that is not a number or infinite would poison every price read from it.
void RaiseGps(GameResources::ResourceModel& resource, double gps) {
    // The rate never drops here: with 5 saved, 4 changes nothing and 6 replaces it.
    if (std::isfinite(gps) && gps > resource.data->gps->Value())
        resource.data->gps->Value(gps);
}

}  // namespace

void LiveIncomeSubsystem::ReadData(const Engine::AssetNode& node) {
    // Without the field the count is 0, which leaves isWorking false and the live estimate
    // running.
    balanceIterationsRemaining = node.OptionalInt32("balanceIterationsRemaining").value_or(0);
}

void LiveIncomeSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    // The models are looked up on the first tick, not here; clearing the flag makes that lookup
    // run again after another awake.
    inited = false;
    currentMinute = 0.0f;
    isWorking = balanceIterationsRemaining > 0;
    context.Set<Simulation::SimulationSubsystem>(this);
    AddIncomeConsoleCommands(context, *this);
}

void LiveIncomeSubsystem::OnUpdate(const Core::UpdateVars&) {
    Tick();
}

void LiveIncomeSubsystem::Dispose() {
    RemoveIncomeConsoleCommands(*this);
    // The context is null if disposal comes before OnAwake.
    if (gameContext != nullptr)
        gameContext->Unset<Simulation::SimulationSubsystem>(this);
}

void LiveIncomeSubsystem::Tick() {
    Init();
    if (player != nullptr)
        player->dps.Value(player->GetDps());
    // The economy bot plays elsewhere; while it works the live estimate stands still.
    if (isWorking)
        return;
    ProcessPve();
    UpdateGps();
}

void LiveIncomeSubsystem::Init() {
    if (inited)
        return;
    // Set before the lookups, which are not repeated: a model the context lacks now stays null,
    // hence the null checks further on.
    inited = true;
    Core::GameContext& ctx = *gameContext;
    businesses = &ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>();
    enemyModels = &ctx.GetKeyBin<Enemies::EnemySpawnModel*>();
    resourcesRepository = ctx.Find<GameResources::ResourcesRepository>();
    player = ctx.Find<Inventory::PlayerModel>();
    for (int32_t i = 0; i < enemyModels->iteration.length; ++i)
        Core::GetByIndex(*enemyModels, i)->powerChecked = false;
    if (!isWorking)
        return;
    if (auto* drops = ctx.Find<ItemDrop::ItemDropRepository>(); drops != nullptr && drops->data != nullptr)
        for (auto [key, drop] : drops->data->values())
            drop.lastDrop->Value(0);
}

// Needs a player; ProcessPve returns early without one, before any stat is read.
double LiveIncomeSubsystem::Stat(int32_t type) const {
    return Core::Detail::StatOf(player->stats, static_cast<StatType>(type)).Value();
}

void LiveIncomeSubsystem::ProcessPve() {
    if (player == nullptr)
        return;
    player->dps.Value(player->GetDps());
    // CheckCanWin reads ehp and totalDps, so both must be fresh before the loop.
    player->ehp = player->GetEffectiveHealth();
    player->totalDps = player->GetDps();
    const int32_t district = player->LastDistrict();
    const double speed = Stat(static_cast<int32_t>(StatType::Speed));
    for (int32_t i = 0; i < enemyModels->iteration.length; ++i) {
        Enemies::EnemySpawnModel& spawner = *Core::GetByIndex(*enemyModels, i);
        // A skipped spawner keeps the rates it already has, and UpdateGps still adds them.
        const Enemies::EnemySpawnConfig* config = spawner.staticData;
        if (config == nullptr || config->quest || config->isStationary || config->district > district)
            continue;
        spawner.averCnt = FightingCount(config->amount);
        spawner.dps = spawner.stats.Get(StatType::Damage).Value() / Core::GetAttackRate(spawner.stats.map) *
                      static_cast<double>(0.01f) * spawner.averCnt;
        // Health counts the whole group, since all must be killed, whereas dps above counts those
        // fighting at once.
        spawner.hp = spawner.stats.Get(StatType::Health).Value() * config->amount;
        // CheckCanWin comes first so that the difficulty is updated even for a group with no
        // health.
        if (!CheckCanWin(spawner) || spawner.hp == 0.0) {
            spawner.currentGps = 0.0;
            continue;
        }
        spawner.farmedTime = spawner.hp / player->totalDps + TravelDistance / speed;
        double moneyDrop = 0.0;
        int32_t itemCount = 0;
        // Money adds up the amounts, while tokens count the drop entries whatever their value.
        for (const GameResources::ResourceData& drop : config->drop) {
            if (drop.key == "Money")
                moneyDrop += drop.value;
            else if (drop.key == "ItemToken")
                ++itemCount;
        }
        const auto cooldown = static_cast<double>(config->cooldown);
        if (config->special)
            spawner.itemCoinsGps = std::min(itemCount / spawner.farmedTime, itemCount / cooldown);
        // Income is capped by the cooldown as well as by the kill time. Money 100 with cooldown 20
        // and farmedTime 50 gives gps 5 but currentGps 2.
        spawner.gps = moneyDrop / cooldown;
        spawner.currentGps = std::min(spawner.gps, moneyDrop / spawner.farmedTime);
    }
}

// Expects spawner.hp to be set already, and stores both fight times and the difficulty on the
// spawner.
bool LiveIncomeSubsystem::CheckCanWin(Enemies::EnemySpawnModel& spawner) {
    if (currentMinute > 10000.0f)
        return true;
    const double regen = Stat(static_cast<int32_t>(StatType::Regen));
    const double lifeSteal = Stat(static_cast<int32_t>(StatType::LifeStealPercent));
    const double defense = Stat(static_cast<int32_t>(StatType::Defense));
    const double damage = spawner.stats.Get(StatType::Damage).Value();
    const int32_t amount = spawner.staticData->amount;
    const double attackRate = Core::GetAttackRate(spawner.stats.map);
    const double hit = Hit(damage, defense, spawner.staticData->archetype);
    const double playerTime = spawner.hp / player->totalDps;
    // Life steal of 1 is neutral, and regen is taken off the incoming damage. With ehp 200, hit
    // 10, three enemies (2 fighting), attack rate 0.5 and regen 0, the loss is 40 and the time 5.
    // Regen 50 turns the loss into -10 and the time into -20.
    const double enemyTime = ((lifeSteal - 1.0) * player->totalDps + player->ehp) /
                             (hit * FightingCount(amount) / attackRate - regen);
    spawner.curPlayerTime = playerTime;
    spawner.curEnemyTime = enemyTime;
    // With a positive enemy time, c compares the two: player time 1 against 10 gives -0.9, Easy; 5
    // gives -0.5, Normal; 9 gives -0.1, Hard though still won.
    const double c = playerTime / enemyTime - 1.0;
    const Enemies::Difficulty difficulty = c < static_cast<double>(-0.8f) ? Enemies::Difficulty::Easy
                                           : c < -0.25                    ? Enemies::Difficulty::Normal
                                                                          : Enemies::Difficulty::Hard;
    if (spawner.difficulty.Value() != difficulty)
        spawner.difficulty.Value(difficulty);
    // A negative enemy time means regen outpaces the hits, so the player outlasts the group.
    return playerTime < enemyTime || enemyTime < 0.0;
}

void LiveIncomeSubsystem::UpdateGps() {
    if (resourcesRepository == nullptr)
        return;
    double money = 0.0;
    double tokens = 0.0;
    for (int32_t i = 0; i < enemyModels->iteration.length; ++i) {
        const Enemies::EnemySpawnModel& spawner = *Core::GetByIndex(*enemyModels, i);
        money += spawner.currentGps;
        tokens += spawner.itemCoinsGps;
    }
    RaiseGps(resourcesRepository->ModelOf("Money"), money);
    for (int32_t i = 0; i < businesses->iteration.length; ++i) {
        const FreshBusiness::FreshBusinessModel& business = *Core::GetByIndex(*businesses, i);
        if (business.speed == nullptr || business.efficiency == nullptr || business.staticData == nullptr)
            continue;
        // Assigned directly rather than through RaiseGps, so this rate can also fall when speed or
        // efficiency does.
        const double gps = business.speed->Value() * business.efficiency->Value();
        if (std::isfinite(gps))
            resourcesRepository->ModelOf(business.staticData->outRes).data->gps->Value(gps);
    }
    // Token income, including that from fights, is credited only once the gun smith has reached
    // level 1.
    if (const auto* gunStore = gameContext->Find<GunSmith::GunSmithModel>();
        gunStore != nullptr && gunStore->Level() >= 1)
        RaiseGps(resourcesRepository->ModelOf("ItemToken"), tokens + GunStoreTokenGps);
}

}  // namespace Orvane::Features::Income
