#pragma once

#include <cstdint>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Location/EnemySpawnDataProxy.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::BossesMap {

// The spawn records of the city's bosses, record i for boss i; published for whoever reads a boss's
// numbers (the bike's collision damage follows the bosses' hit points).
class BossesMapProvider final : public Core::DataProvider {
public:
    std::vector<Location::EnemySpawnDataProxy> newWeaponsSpawns;
    int32_t respawnSeconds = 240;

    // {"newWeaponsSpawns": [spawn record], "respawnSeconds"?}.
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The first record of `district`; throws std::out_of_range naming the district when none is.
    const Location::EnemySpawnDataProxy& GetByDistrict(int32_t district) const;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::BossesMap
