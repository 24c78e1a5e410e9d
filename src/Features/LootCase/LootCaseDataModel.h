#pragma once

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Features::LootCase {

// One loot case; it keeps nothing yet but its key.
class LootCaseDataModel final : public Core::DataModel {
public:
};

}  // namespace Orvane::Features::LootCase
