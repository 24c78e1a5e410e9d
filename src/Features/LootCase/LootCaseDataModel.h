#pragma once

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Features::LootCase {

// One loot case: an entry without fields, under the case key.
class LootCaseDataModel final : public Core::DataModel {
public:
};

}  // namespace Orvane::Features::LootCase
