#pragma once

#include <cstdint>
#include <string>

#include "Game/IReward.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::GameResources {
class ResourceData;
}

namespace Orvane::Features::GameReward {

class ItemReward;

enum class RewardType : int32_t {
    None = 0,
    Resource = 1,
    Item = 2,
};

// A simple reward as designers describe it in feature assets.
class RewardConfig {
public:
    std::string Icon;
    RewardType Type = RewardType::Resource;
    double Amount = 0.0;
    Inventory::Rarity Rarity = Inventory::Rarity::Common;
    std::string ItemKey;
    int32_t ItemDistrict = 0;
    int32_t ItemLevel = 0;
    std::string CurrencyKey;
    std::string sourceKey;

    // {"Icon"?, "Type"? ("Resource" unless given, or "Item"), "Amount"?, "Rarity"? (a rarity name),
    // "ItemKey"?, "ItemDistrict"?, "ItemLevel"?, "CurrencyKey"?, "sourceKey"?}. A config of type "None"
    // would give nothing, so it is refused with the asset's name and the field's path.
    static RewardConfig Read(const Engine::AssetNode& node);

    // The reward it describes; an empty one for RewardType::None. Hand it on with AddTo, which never adds
    // an empty one.
    Reward Build() const;
    ItemReward BuildItem() const;
    GameResources::ResourceData BuildResource() const;
    // Appends the built reward; false, adding nothing, when the config describes none.
    bool AddTo(RewardList& rewards) const;
};

}  // namespace Orvane::Features::GameReward
