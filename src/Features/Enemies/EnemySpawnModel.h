#pragma once

#include <cstdint>
#include <vector>

#include "Core/GameData/SpawnDataModel.h"
#include "Core/Repositories/BaseModel.h"
#include "Engine/Math/Vector.h"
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
