/*
 * Runs one spawner: Init resets the live state and builds the shared stats, kills lower the
 * counts, and ShouldSpawn decides when an enemy may come. Two counts work together: the model's
 * own amount is the enemies alive, the saved amount is how many may be alive. An enemy is due
 * while the first is below the second.
 */
#include "Features/Enemies/EnemySpawnModel.h"

#include <algorithm>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Enemies {

void EnemySpawnModel::Init(Core::SpawnDataModel* data, EnemySpawnConfig* config, EnemySpawnBalance* balance) {
    BaseModel::Init(data, config, balance);
    stats = EnemyStats();
    amount = 0;
    instances.clear();
    aggressive = false;
    aggressionTime = 0.0f;
    shownTimer = false;
    timer.Value(0);
    resetTimer.Value(0);
    const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
    killDay = Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds, cheats.addDays) /
              SecondsPerDay;
    // The resets above run first, so a model without a config ends up with empty stats and no live
    // enemies.
    if (config == nullptr)
        return;
    Health = config->hp;
    Damage = config->damage;
    stats = EnemyStats::Build(config->damage, Health, config->regen, config->attackRange, config->archetype,
                              config->weaponTier);
}

Engine::Vector3 EnemySpawnModel::Position() const {
    return staticData != nullptr ? staticData->position : Engine::Vector3(0.0f);
}

void EnemySpawnModel::GetSpecialDrops(Core::GameContext&, GameReward::RewardList& drops) {
    // The caller's list is replaced, not added to.
    Core::Clear(drops);
    for (const GameReward::RewardConfig& drop : specialDrops)
        drop.AddTo(drops);
}

void EnemySpawnModel::RemoveUnit(EnemyCore& enemy) {
    const auto it = std::find(instances.begin(), instances.end(), &enemy);
    if (it != instances.end())
        instances.erase(it);
}

double EnemySpawnModel::GetMoney() const {
    if (staticData == nullptr)
        return 0.0;
    for (const GameResources::ResourceData& drop : staticData->drop)
        if (drop.key == "Money")
            return drop.value;
    return 0.0;
}

const std::vector<GameResources::ResourceData>* EnemySpawnModel::GetDrops() const {
    return staticData != nullptr ? &staticData->drop : nullptr;
}

void EnemySpawnModel::RemoveUnit(int64_t now) {
    data->amount->Value(data->amount->Value() - 1);
    --amount;
    data->lastSpawn->Value(now);
}

void EnemySpawnModel::IncrementKills() {
    data->dayKillCount->SetWithoutNotify(data->dayKillCount->Value() + 1);
}

void SetDifficulty(EnemySpawnModel& model, Difficulty value) {
    if (model.difficulty.Value() != value)
        model.difficulty.Value(value);
}

namespace {
int64_t FloorDiv(int64_t value, int64_t by) {
    // Division rounds towards zero, so a negative value with a remainder goes one lower: -1 by
    // 86400 gives day -1, not 0. `by` must be positive.
    return value / by - (value % by != 0 && value < 0 ? 1 : 0);
}
}  // namespace

bool ShouldSpawn(EnemySpawnModel& model, int64_t time) {
    // Config and saved data are used unchecked: the model must be bound to both.
    const EnemySpawnConfig& config = *model.staticData;
    Core::SpawnDataModel& saved = *model.data;
    if (config.quest && !model.spawnQuest)
        return false;
    // The daily increment promises a reset at midnight: keep it even while the game runs on.
    const int64_t day = FloorDiv(time, EnemySpawnModel::SecondsPerDay);
    if (day != model.killDay) {
        model.killDay = day;
        saved.dayKillCount->SetWithoutNotify(0);
    }
    int64_t cooldown = config.cooldown;
    if (config.cooldownDailyKillIncrement > 0)
        cooldown += config.cooldownDailyKillIncrement * saved.dayKillCount->Value();
    // With a cooldown of 60, an increment of 10 and 3 kills today the wait is 90; a last spawn at
    // 1000 leaves 40 at time 1050.
    const int64_t remaining = saved.lastSpawn->Value() + cooldown - time;
    if (config.showTimer) {
        model.timer.Value(remaining);
        if (config.cooldownDailyKillIncrement > 0) {
            const Engine::DateTime now = Engine::Clock::UtcNow();
            // A day ahead, cut to its date, is the next midnight: 22:00 gives 7200 seconds.
            const Engine::DateTime midnight = now.AddSeconds(static_cast<double>(EnemySpawnModel::SecondsPerDay)).Date();
            model.resetTimer.Value((midnight.ticks - now.ticks) / Engine::DateTime::TicksPerSecond);
        }
    }
    // Here places come back one per call; otherwise the whole group returns, and only once nobody
    // is alive, so a half-killed group is not topped up.
    if (config.cooldownPerEach) {
        if (remaining <= 0 && saved.amount->Value() < config.amount)
            saved.amount->Value(saved.amount->Value() + 1);
    } else if (remaining <= 0 && model.amount == 0) {
        saved.amount->Value(config.amount);
    }
    if (model.amount >= saved.amount->Value())
        return false;
    // The clock moves on by one cooldown, not to now, so waiting time is kept. With a cooldown of
    // 60, a last spawn at 1000 and time 1130, it goes to 1060 and a second place is due at once.
    // The enemy that fills the group sets it to now, which drops the rest. The caller must raise
    // model.amount itself.
    saved.lastSpawn->Value(saved.lastSpawn->Value() + cooldown);
    if (model.amount + 1 >= config.amount)
        saved.lastSpawn->Value(time);
    return true;
}

}  // namespace Orvane::Features::Enemies
