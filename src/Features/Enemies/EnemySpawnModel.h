#pragma once

#include <cstdint>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/Repositories/BaseModel.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Features/Enemies/Difficulty.h"
#include "Features/Enemies/EnemySpawnBalance.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Enemies/EnemyStats.h"
#include "Features/Enemies/IEnemySpawn.h"
#include "Features/GameReward/ISpecialDropProvider.h"
#include "Features/GameReward/RewardConfig.h"
#include "Game/IOnScreen.h"

namespace Orvane::Features::Enemies {

// One spawner of the city over its saved counters, its designer record and the spawn balance.
class EnemySpawnModel final
    : public Core::BaseModel<Core::SpawnDataModel, EnemySpawnConfig, EnemySpawnBalance>,
      public ::Orvane::Camera::IOnScreen,
      public GameReward::ISpecialDropProvider,
      public IEnemySpawn {
public:
    static constexpr int64_t SecondsPerDay = 86400;

    // Shared by every enemy of the spawner.
    EnemyStats stats;
    // Enemies alive now; not saved.
    int32_t amount = 0;
    // Health and damage a new enemy gets.
    double Health = 0.0;
    double Damage = 0.0;
    // Rewards of every kill besides the drops; the first is shown on the spawn's health bar.
    std::vector<GameReward::RewardConfig> specialDrops;
    // The live enemies, in spawn order.
    std::vector<EnemyCore*> instances;
    // A quest lets a quest spawner spawn; missions set it.
    bool spawnQuest = false;
    // While set, every kill also drops `additionalItems` (missions fill them).
    bool spawnAdditionalItems = false;
    std::vector<GameResources::ResourceData> additionalItems;
    // The group's aggression, shared by all its enemies.
    bool aggressive = false;
    float aggressionTime = 0.0f;
    // The timer bar over the empty spawner is up, and the bar.
    bool shownTimer = false;
    Engine::Handle<Engine::Component> timerView;
    // Seconds to the next spawn (may be negative) and to the next UTC midnight, for the timer bar.
    Core::Var<int64_t> timer;
    Core::Var<int64_t> resetTimer;
    bool HiddenOnMap = true;
    bool HasMapElement = false;
    // The bar over a boss of the bosses' map, which that feature keeps here; none for street spawners.
    Engine::Handle<Engine::Component> bossBar;

    // The income estimate's working figures, rebuilt every frame and never saved: the enemies fought at
    // once, the group's damage per second and health, seconds to farm it, money per second by the
    // cooldown alone and as the player farms it, item tokens per second, and the seconds the player needs
    // to kill the group and the group to kill the player.
    float averCnt = 0.0f;
    double dps = 0.0;
    double hp = 0.0;
    double farmedTime = 0.0;
    double gps = 0.0;
    double currentGps = 0.0;
    double itemCoinsGps = 0.0;
    double curPlayerTime = 0.0;
    double curEnemyTime = 0.0;
    // Cleared when the estimate starts; the bot marks the bosses it has weighed up.
    bool powerChecked = false;
    // How hard the spawner is for the player now; the health bars show it.
    Core::Var<Difficulty> difficulty;

    // Binds the model and builds its stats from the config (none without a config).
    void Init(Core::SpawnDataModel* data, EnemySpawnConfig* config, EnemySpawnBalance* balance) override;

    // Adds the stats an enemy's weapon gives (bare hands' when `weapon` is nullptr).
    static void GenerateBasicEnemyStats(EnemyStats& stats, const Items::ItemStaticData* weapon) {
        stats.AddWeaponStats(weapon);
    }

    int32_t Amount() const override { return amount; }
    bool Aggressive() const override { return aggressive; }
    void Aggressive(bool value) override { aggressive = value; }
    float AggressionTime() const override { return aggressionTime; }
    void AggressionTime(float seconds) override { aggressionTime = seconds; }
    void Track(EnemyCore& enemy) override { instances.push_back(&enemy); }
    void RemoveUnit(EnemyCore& enemy) override;
    // The first "Money" drop; 0 without one or without a config.
    double GetMoney() const override;
    const std::vector<GameResources::ResourceData>* GetDrops() const override;
    const Core::Var<Difficulty>* DifficultyVar() const override { return &difficulty; }

    // A kill: one enemy fewer now and in the saved count, and the cooldown runs from `now` (Unix
    // seconds with the debug offsets).
    void RemoveUnit(int64_t now);
    // One more kill today.
    void IncrementKills();
    // Hidden from the minimap while the saved count is empty.
    bool ShouldBeHiddenOnMap() const { return data != nullptr && data->amount->Value() <= 0; }
    bool IsDummy() const { return staticData != nullptr && staticData->isDummy; }
    bool IsStationary() const { return staticData != nullptr && staticData->isStationary; }

    bool OnScreen() const override { return onScreen_; }
    void OnScreen(bool onScreen) override { onScreen_ = onScreen; }
    // The config's position; the origin without a config.
    Engine::Vector3 Position() const override;

    // The special drops built in order; empty when there are none.
    void GetSpecialDrops(Core::GameContext& ctx, GameReward::RewardList& drops) override;

    // The UTC day (Unix seconds / 86400, debug offsets included) whose kills dayKillCount counts.
    int64_t killDay = 0;

private:
    bool onScreen_ = false;
};

// Sets the rating only when it changes, so that its listeners hear of real changes alone.
void SetDifficulty(EnemySpawnModel& model, Difficulty value);

// The respawn rule, once a frame while the camera is near: refills the saved count when the cooldown
// (grown by today's kills) has run out and answers whether one more enemy may come now. `time` is the
// frame's Unix seconds; a new UTC day clears today's kills first.
bool ShouldSpawn(EnemySpawnModel& model, int64_t time);

}  // namespace Orvane::Features::Enemies
