#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Stats/StatType.h"
#include "Features/Inventory/ItemDataModel.h"
#include "Features/Inventory/Rarity.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::Analytics {
class IAnalyticsPlayerData;
}

namespace Orvane::Features::Inventory {

class PlayerModel;

// The player's designer data: the stats the character starts with, before any item or upgrade.
struct PlayerStaticData {
    // In designer order.
    std::vector<std::pair<Core::StatType, double>> baseStats;
};

// Publishes the player's designer data in the context; its "baseStats" maps stat names to base values.
class PlayerStaticDataProvider final : public Core::DataProvider {
public:
    PlayerStaticData data;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
};

// The player's single repository: owns the saved player record (node "PlayerDataModel" under "main")
// and builds the player model over it; the one place where the player's items are created.
class PlayerRepository final : public Core::IModelRepository<PlayerModel> {
public:
    static constexpr std::string_view SaveKey = "PlayerDataModel";

    PlayerRepository();
    ~PlayerRepository() override;

    GameData::PlayerDataModel* playerData = nullptr;
    PlayerModel* model = nullptr;

    void Setup(Core::DataModel& root) override;
    // Builds the model with the base stats of the published PlayerStaticData (none without it), marks
    // the first session, and publishes the repository, the record, the model and the analytics view of
    // the player.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // A new saved item under the player's items: rarity, level and the new-item flag through their
    // variables (so bound views hear of them), the tier written directly.
    ItemDataModel& CreateItem(std::string_view key, Rarity rarity, int32_t level, int32_t district,
                              bool newItem);
    // Deletes the item's saved record (by its uid) and its model from the player; the item is gone
    // after the call.
    void RemoveItem(const Items::ItemModel& item);

private:
    std::unique_ptr<PlayerModel> ownedModel_;
    std::unique_ptr<Analytics::IAnalyticsPlayerData> analytics_;
    Core::Publications publications_;  // last: withdrawn before what it points to goes
};

}  // namespace Orvane::Features::Inventory
