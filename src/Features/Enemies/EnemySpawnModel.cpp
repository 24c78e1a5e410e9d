#include "Features/Enemies/EnemySpawnModel.h"

namespace Orvane::Features::Enemies {

void EnemySpawnModel::Init(Core::SpawnDataModel* data, EnemySpawnConfig* config, EnemySpawnBalance* balance) {
    BaseModel::Init(data, config, balance);
    stats = EnemyStats();
    amount = 0;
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
    Core::Clear(drops);
    for (const GameReward::RewardConfig& drop : specialDrops)
        drop.AddTo(drops);
}

}  // namespace Orvane::Features::Enemies
