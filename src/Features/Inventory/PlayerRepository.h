#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Stats/StatType.h"
#include "Features/WeaponMods/IWeaponModOwner.h"
#include "Game/ItemDataModel.h"
#include "Game/Rarity.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Items {
class ItemModel;
class ItemBalance;
class ItemStaticData;
}  // namespace Orvane::Features::Items

namespace Orvane::Features::WeaponMods {
class WeaponModBalance;
struct WeaponModConfig;
}  // namespace Orvane::Features::WeaponMods

namespace Orvane::Features::Companions {
struct SimulationCompanion;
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

// One item of a progression timeline's loadout.
struct SimulationItem {
    std::string key;
    Rarity rarity = Rarity::Common;
    int32_t level = 1;
};

// The player's single repository: owns the saved player record (node "PlayerDataModel" under "main")
// and builds the player model over it; the one place where the player's items and weapon
// modifications are created and removed.
class PlayerRepository final : public Core::IModelRepository<PlayerModel>,
                               public WeaponMods::IWeaponModOwner {
public:
    static constexpr std::string_view SaveKey = "PlayerDataModel";

    PlayerRepository();
    ~PlayerRepository() override;

    GameData::PlayerDataModel* playerData = nullptr;
    PlayerModel* model = nullptr;

    void Setup(Core::DataModel& root) override;
    // Builds the model from the record and the published designer data: the base stats, the slots
    // (unlocking those not locked by default), the saved items with the equipped ones' modifiers in
    // the stats, the skins ("Pavel" worn), the weapon modifications and their slots. A saved item or
    // modification whose key the designer data lacks is logged and left out, its record kept as it is.
    // Publishes the repository, the record, the model, the weapon modification owner and the analytics
    // view of the player.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // A new saved item (new uid) and its model, not equipped; throws std::out_of_range, creating
    // nothing, for a key without item data.
    Items::ItemModel& CreateItem(std::string_view key, Rarity rarity, int32_t level, int32_t district,
                                 bool newItem);
    // Deletes the item's saved record and its model; callers unequip first.
    void RemoveItem(const Items::ItemModel& item);
    WeaponMods::WeaponModModel& CreateWeaponMod(std::string_view key, Rarity rarity, int32_t level) override;
    void EquipWeaponMod(WeaponMods::WeaponModModel& mod) override;

    // The model's equip and unequip, then the weapon type handed to every worn item.
    void EquipItem(Items::ItemModel& item);
    void UnequipItem(Items::ItemModel& item);
    // Replaces the whole loadout with the timeline's: every item goes, each entry is created at tier
    // rarity + 1 and equipped.
    void Set(std::span<const SimulationItem> simulationItems);
    // The companions' levels from the timeline; throws std::out_of_range, changing nothing, for a key of
    // no companion.
    void Set(const std::vector<Companions::SimulationCompanion>& simulationCompanions);
    // Hidden stats stay out of the stats lists unless the debug switch shows them.
    static bool IsHidden(Core::StatType stat);
    // The designer data of an item key; throws std::out_of_range naming a key without any.
    const Items::ItemStaticData& ItemData(std::string_view key) const;

private:

    const Core::KeyBin<Items::ItemStaticData*>* itemStaticData_ = nullptr;
    const Core::KeyBin<WeaponMods::WeaponModConfig*>* modsStaticData_ = nullptr;
    const Items::ItemBalance* itemBalance_ = nullptr;
    WeaponMods::WeaponModBalance* modBalance_ = nullptr;
    std::unique_ptr<PlayerModel> ownedModel_;
    std::unique_ptr<Analytics::IAnalyticsPlayerData> analytics_;
    Core::Publications publications_;  // last: withdrawn before what it points to goes
};

}  // namespace Orvane::Features::Inventory
