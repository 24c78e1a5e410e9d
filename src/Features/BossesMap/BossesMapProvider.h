#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::BossesMap {

// What the bosses' readers take of a boss's spawn record so far: its district and hit points.
struct BossSpawnData {
    std::string key;
    int32_t district = 0;
    double hp = 0.0;

    // {"key", "district", "hp"}; the other fields of a spawn record are left to the bosses' own fights.
    // A negative hp is refused.
    static BossSpawnData Read(const Engine::AssetNode& node);
};

// The spawn records of the city's bosses, record i for boss i; published for whoever reads a boss's
// numbers (the bike's collision damage follows the bosses' hit points).
class BossesMapProvider final : public Core::DataProvider {
public:
    std::vector<BossSpawnData> newWeaponsSpawns;
    int32_t respawnSeconds = 240;

    // {"newWeaponsSpawns": [spawn record], "respawnSeconds"?}.
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The first record of `district`; throws std::out_of_range naming the district when none is.
    const BossSpawnData& GetByDistrict(int32_t district) const;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::BossesMap
