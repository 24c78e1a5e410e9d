#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/BossesMap/BossesMapData.h"

namespace Orvane::Features::BossesMap {

// The save key of the bosses map, the short name of its data type.
inline constexpr std::string_view BossesMapDataKey = "BossesMapData";

// The bosses map: one record, with one saved entry per boss of the city.
class BossesMapRepository final : public Core::SaveNodeRepository<BossesMapData, BossesMapDataKey> {
public:
    // The city's bosses; entry i of the list is boss i everywhere in the game.
    static constexpr int32_t BossCount = 20;

    // Gives every boss its saved entry (a fresh save gets twenty unbeaten ones) and its map model, so that
    // whatever waits for a boss's kill has a flag to listen to.
    void Init(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::BossesMap
