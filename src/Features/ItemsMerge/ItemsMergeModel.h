#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/ItemsMerge/ItemsMergeData.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Features::Inventory {
class PlayerRepository;
}
namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::ItemsMerge {

// Items at this tier or above are no longer merged.
inline constexpr int32_t DefaultMaxRarity = 7;

struct ItemsMergeConfig {
    std::string key;
    int32_t maxRarity = DefaultMaxRarity;
    std::string iconKey = "Apple_Icon";

    const std::string& Key() const { return key; }
};

class ItemsMergeBalance final : public Core::BaseBalance {
public:
    // "Money" 200, rented; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUnlockCost() const;
};

struct ItemsMergeSlotConfig {
    std::string key;
    const std::string& Key() const { return key; }
};

// One recipe or output cell of the merge window.
class ItemsMergeSlotModel {
public:
    Core::Var<bool> showItem;
    Core::Var<bool> showPreview;
    int32_t tier = 0;
    std::string key;
    std::string uid;
    std::string iconKey;
    int32_t level = 0;
    Items::ItemModel* itemModel = nullptr;

    void ShowItem(const std::string& itemKey, const std::string& itemUid, int32_t itemTier, int32_t itemLevel,
                  Items::ItemModel* item);
    void ShowPreview(const std::string& itemKey, int32_t itemTier, const std::string& icon);
    void HidePreview();
    void HideItem() { showItem.Value(false); }
    bool IsConvenient(const Items::ItemModel& item) const;
};

// Items that merge together: one tier, one key.
struct MergeGroup {
    int32_t tier = 0;
    std::string key;

    bool operator==(const MergeGroup&) const = default;
};
MergeGroup GroupByMerge(const Items::ItemModel& item);

struct MergeResultData {
    GameReward::ItemReward result;
    std::vector<GameResources::ResourceData> costReturn;
    bool succeded = false;
    std::vector<Game::UI::RewardMergeElementData> elements;
    // One of the three was worn: merge-all puts the result on in its place.
    bool consumedEquipped = false;
};

// The merge building: three owned items of one key and tier become one of the next tier, keeping the
// highest level and paying back the upgrades of the other two. The recipe is filled by hand in the
// window, or every triple merges at once.
class ItemsMergeModel final : public Core::BaseModel<ItemsMergeData, ItemsMergeConfig, ItemsMergeBalance>,
                              public Buildings::IUnlockableBuildingModel {
public:
    static constexpr std::size_t RecipeSize = 3;
    // The merge animation shows at most this many icons.
    static constexpr std::size_t MaxAnimationElements = 18;

    std::vector<std::unique_ptr<ItemsMergeSlotModel>> recipeSlots;
    std::unique_ptr<ItemsMergeSlotModel> outputSlot;
    std::vector<Items::ItemModel*> selectedItems;
    Core::Var<bool> canMerge;
    // Written whenever the window's item list must be rebuilt; notifies on every write.
    Core::Var<bool> refresh;
    Core::Var<int32_t> maxLevel;

    void Init(ItemsMergeData* data, ItemsMergeConfig* config, ItemsMergeBalance* balance) override;

    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    bool IsAvailable() const { return data->available->Value(); }
    int32_t MaxRarity() const { return staticData != nullptr ? staticData->maxRarity : DefaultMaxRarity; }

    void AddToSelected(Core::GameContext& ctx, Items::ItemModel& item);
    void RemoveFromSelected(Core::GameContext& ctx, Items::ItemModel& item);
    // The merge button: the three chosen items.
    void Merge(Core::GameContext& ctx);
    // Consumes one triple; fails, changing nothing, for any other count.
    MergeResultData Merge(Inventory::PlayerRepository& playerRepository, Core::GameContext& ctx,
                          const std::vector<Items::ItemModel*>& items);
    // Every triple the player owns; the number of triples merged.
    int32_t MergeAll(Core::GameContext& ctx);
    bool CanMergeAny(Core::GameContext& ctx) const;
    // The player's items below maxRarity by MergeGroup, groups in the order of their first item.
    std::vector<std::vector<Items::ItemModel*>> GetAllItemsGrouped(
        const Inventory::PlayerRepository& playerRepository) const;
    void ResetState(Core::GameContext& ctx);

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;
    bool CanUnlock(Core::GameContext& ctx) { return CanUnlock(ctx, false); }
    void TryUnlock(Core::GameContext& ctx) { TryUnlock(ctx, false); }

private:
    void FillRecipe(Items::ItemModel& item);
    void RemoveRecipe();
    void UpdateMaxLevel();
    bool IsItemConvenientForMerge(const Items::ItemModel& item) const;
    void ForEachPlayerItem(Core::GameContext& ctx, const std::function<void(Items::ItemModel&)>& fn) const;
    void Refresh() { refresh.Value(true); }
};

}  // namespace Orvane::Features::ItemsMerge
