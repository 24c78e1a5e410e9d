/*
 * Reads the bosses' spawn records from an asset node, publishes itself in the context and answers
 * lookups by district.
 */
#include "Features/BossesMap/BossesMapProvider.h"

#include <stdexcept>
#include <string>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::BossesMap {

BossSpawnData BossSpawnData::Read(const Engine::AssetNode& node) {
    BossSpawnData record;
    record.key = node.String("key");
    record.district = node.Int32("district");
    record.hp = node.Double("hp");
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negatives.
    if (!(record.hp >= 0.0))
        node.Field("hp").Fail("must not be negative");
    return record;
}

void BossesMapProvider::ReadData(const Engine::AssetNode& node) {
    newWeaponsSpawns = node.List("newWeaponsSpawns", &BossSpawnData::Read);
    respawnSeconds = node.OptionalInt32("respawnSeconds").value_or(240);
}

Engine::Task<void> BossesMapProvider::Provide(Core::GameContext& ctx) {
    // Publishes this object itself, not a copy, so Dispose has to withdraw it.
    publications_.Slot<BossesMapProvider>(ctx, this);
    co_return;
}

void BossesMapProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

// The reference points into the list, so it ends when ReadData replaces the records.
const BossSpawnData& BossesMapProvider::GetByDistrict(int32_t district) const {
    for (const auto& record : newWeaponsSpawns)
        if (record.district == district)
            return record;
    throw std::out_of_range("No boss spawn record of district " + std::to_string(district));
}

}  // namespace Orvane::Features::BossesMap
