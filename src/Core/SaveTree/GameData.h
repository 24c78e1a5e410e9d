#pragma once

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Core {

// The root of the save tree. Its only child is the game node's map "main", created at boot.
class GameData final : public DataModel {};

}  // namespace Orvane::Core
