/*
 * Creates the saved fields under their save keys. Two keys differ from the member names:
 * rollStartRarity is stored as "roll_level" and lastStartupDate as "last_start_date".
 */
#include "Features/GunSmith/GunSmithData.h"

namespace Orvane::Features::GunSmith {

GunSmithData::GunSmithData() {
    Create(level, "level");
    Create(isUnlocked, "is_unlocked");
    Create(rollStartRarity, "roll_level");
    Create(rollExp, "roll_exp");
    Create(rollTotalExp, "roll_total_exp");
    Create(inited, "inited");
    Create(rollCount, "roll_count");
    Create(rollCountPerDay, "roll_count_per_day");
    Create(available, "available");
    Create(lastStartupDate, "last_start_date");
}

}  // namespace Orvane::Features::GunSmith
