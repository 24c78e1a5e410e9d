#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Engine/Clock.h"
#include "Features/Location/LocationDataModel.h"
#include "Features/Location/LocationModel.h"

namespace Orvane::Features::AB {
class ABModel;
}

namespace Orvane::Features::Enemies {
class EnemySpawnBalance;
class EnemySpawnConfig;
class EnemySpawnModel;
}  // namespace Orvane::Features::Enemies

namespace Orvane::Features::Location {

class TemporaryLocationProvider;

inline constexpr const char* TemporaryLocationDataKey = "locationDataModel";

// The city's saved state: one spawner model per spawn config over the spawn's saved counters, with the
// day's kill counters cleared on the first start of a new UTC day (shifted by the debug days).
class TemporaryLocationRepository final : public Core::IModelRepository<LocationModel> {
public:
    LocationDataModel* locationDataModel = nullptr;
    std::unique_ptr<LocationModel> model;
    TemporaryLocationProvider* temporaryLocationProvider = nullptr;
    LocationBalance* balance = nullptr;
    Enemies::EnemySpawnBalance* enemySpawnBalance = nullptr;
    AB::ABModel* abModel = nullptr;
    Engine::DateTime lastStartupDate;

    TemporaryLocationRepository();
    ~TemporaryLocationRepository() override;

    void Setup(Core::DataModel& root) override;
    // Without the location's provider (the feature switched off) there are no spawners.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override {}

    // A spawner model over the saved counters of the config's key (created when missing), its day
    // counter cleared when `newDay`.
    Enemies::EnemySpawnModel& CreateSpawnModel(Core::GameContext& ctx, Enemies::EnemySpawnConfig& config,
                                               bool newDay);

    // The game's UTC date today, shifted by the debug days.
    static Engine::DateTime Today();

private:
    std::vector<std::unique_ptr<Enemies::EnemySpawnModel>> spawnModels_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

class TemporaryLocationRepositoryProvider final
    : public Core::ModelRepositoryProvider<TemporaryLocationRepository, LocationModel> {};

}  // namespace Orvane::Features::Location
