/*
 * Ties each field of the bosses' save data to its key. Changing a key cuts the field off from
 * values saved under the old one.
 */
#include "Features/BossesMap/BossesMapData.h"

namespace Orvane::Features::BossesMap {

BossMapData::BossMapData() {
    Create(killed, "killed");
    Create(claimed, "claimed");
    Create(animated, "animated");
    Create(unlocked, "unlocked");
    Create(lastTry, "last_try");
    Create(lastStartupDate, "last_start_date");
    Create(dayBattles, "day_battles");
    Create(canTry, "can_try");
}

BossesMapData::BossesMapData() {
    Create(bossesData, "bosses_data");
}

}  // namespace Orvane::Features::BossesMap
