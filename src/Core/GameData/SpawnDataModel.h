#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Core {

// One enemy spawner.
class SpawnDataModel final : public DataModel {
public:
    SpawnDataModel();

    // The spawner's current enemy count.
    DataVar<int32_t>* amount = nullptr;
    // UTC time in whole seconds from which the spawner's cooldown runs.
    DataVar<int64_t>* lastSpawn = nullptr;
    // Kills here since the last daily reset; saved under "killCount".
    DataVar<int32_t>* dayKillCount = nullptr;
};

}  // namespace Orvane::Core
