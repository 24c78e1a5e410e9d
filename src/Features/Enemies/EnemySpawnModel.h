#pragma once

#include <cstdint>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/Repositories/BaseModel.h"
#include "Engine/Math/Vector.h"
#include "Features/Enemies/Difficulty.h"
#include "Features/Enemies/EnemySpawnBalance.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Enemies/EnemyStats.h"
#include "Features/GameReward/ISpecialDropProvider.h"
#include "Features/GameReward/RewardConfig.h"
#include "Game/IOnScreen.h"

namespace Orvane::Features::Enemies {

// One spawner of the city over its saved counters, its designer record and the spawn balance.
class EnemySpawnModel final
    : public Core::BaseModel<Core::SpawnDataModel, EnemySpawnConfig, EnemySpawnBalance>,
      public ::Orvane::Camera::IOnScreen,
      public GameReward::ISpecialDropProvider {
public:
    // Shared by every enemy of the spawner.
    EnemyStats stats;
    // Enemies alive now; not saved.
    int32_t amount = 0;
    // Health and damage a new enemy gets.
    double Health = 0.0;
    double Damage = 0.0;
    // Rewards of every kill besides the drops; the first is shown on the spawn's health bar.
    std::vector<GameReward::RewardConfig> specialDrops;
    bool HiddenOnMap = true;
    bool HasMapElement = false;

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

    bool OnScreen() const override { return onScreen_; }
    void OnScreen(bool onScreen) override { onScreen_ = onScreen; }
    // The config's position; the origin without a config.
    Engine::Vector3 Position() const override;

    // The special drops built in order; empty when there are none.
    void GetSpecialDrops(Core::GameContext& ctx, GameReward::RewardList& drops) override;

private:
    bool onScreen_ = false;
};

}  // namespace Orvane::Features::Enemies
