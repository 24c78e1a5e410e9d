#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/ItemDrop/ItemDropDataModel.h"

namespace Orvane::Features::ItemDrop {

// Its save node under "main".
inline constexpr std::string_view ItemDropsKey = "itemDrops";

// The item drop sources, by source key.
class ItemDropRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<ItemDropDataModel>, ItemDropsKey> {};

}  // namespace Orvane::Features::ItemDrop
