/*
 * Gives the three values of a spawner record their save names.
 */
#include "Core/GameData/SpawnDataModel.h"

namespace Orvane::Core {

SpawnDataModel::SpawnDataModel() {
    Create(amount, "amount");
    Create(lastSpawn, "lastSpawn");
    Create(dayKillCount, "killCount");
}

}  // namespace Orvane::Core
