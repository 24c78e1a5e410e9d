#pragma once

#include "Core/GameData/SpawnDataModel.h"
#include "Core/Repositories/KeyedModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Features/Enemies/EnemySpawnBalance.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Enemies/EnemySpawnModel.h"

namespace Orvane::Features::Enemies {

// The spawners' repository. Its models are made by the city's location from its spawn records and sit in
// the key bin of EnemySpawnModel; its own saved dictionary "SpawnDataModel" stays empty.
class EnemySpawnRepository final : public Core::KeyedModelRepository<EnemySpawnModel, Core::SpawnDataModel,
                                                                     EnemySpawnConfig, EnemySpawnBalance> {
public:
    // No enemy outlives the game: every spawner's live count goes back to 0.
    void Dispose(Core::GameContext& ctx) override;
};

class EnemySpawnRepositoryProvider final
    : public Core::ModelRepositoryProvider<EnemySpawnRepository, EnemySpawnModel> {};

}  // namespace Orvane::Features::Enemies
