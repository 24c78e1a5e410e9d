#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::GameData {

// Items gained from one source, under the source key in "item_drop_groups" of the player record. The
// item source reports build their logic on it.
class ItemDropGroupData final : public Core::DataModel {
public:
    ItemDropGroupData();

    // Counted in common-item equivalents.
    Core::DataVar<int32_t>* commonCount = nullptr;
    Core::DataVar<int32_t>* itemCount = nullptr;
};

}  // namespace Orvane::Features::GameData
