/*
 * Merges items of the same key and tier into one item of the next tier, either from a hand-picked
 * recipe or across the whole inventory. Picks pass through AddToSelected and RemoveFromSelected,
 * which keep the slots, the items' disabled flags and canMerge in step. Both ways of merging share
 * the Merge overload that consumes the items and returns a description of the reward; its callers
 * then hand out the new item and the refund. selectedItems and the slots hold plain pointers to
 * inventory items, so they must be dropped after a merge. Init has to run first, since it creates
 * the slots.
 */
#include "Features/ItemsMerge/ItemsMergeModel.h"

#include <algorithm>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Log.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameProperties/GamePropertyModel.h"
#include "Features/GameProperties/GamePropertyName.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/RecipeSlots.h"
#include "Game/ItemDataModel.h"

namespace Orvane::Features::ItemsMerge {

namespace {

// Gives null when the repository is absent or has no model yet, so callers need one test before
// they use players->model.
Inventory::PlayerRepository* PlayersOf(Core::GameContext& ctx) {
    Inventory::PlayerRepository* players = ctx.Find<Inventory::PlayerRepository>();
    return players != nullptr && players->model != nullptr ? players : nullptr;
}

// The reward list with the refund's entries, each one reward as it stands.
void AddRefund(GameReward::RewardList& rewards, const std::vector<GameResources::ResourceData>& refund) {
    for (const GameResources::ResourceData& entry : refund)
        Core::Add(rewards, GameReward::Reward(entry));
}

}  // namespace

std::unique_ptr<GameResources::CostList> ItemsMergeBalance::GetUnlockCost() const {
    return GameResources::RentCost("Money", 200.0);
}

// `item` may be null, in which case iconKey keeps its earlier value. The fields are set before
// showItem is raised, so code that reacts to the flag finds them filled.
void ItemsMergeSlotModel::ShowItem(const std::string& itemKey, const std::string& itemUid, int32_t itemTier,
                                   int32_t itemLevel, Items::ItemModel* item) {
    key = itemKey;
    uid = itemUid;
    tier = itemTier;
    level = itemLevel;
    itemModel = item;
    if (item != nullptr && item->staticData != nullptr)
        iconKey = item->staticData->icon;
    showItem.Value(true);
}

// Shows what kind of item the slot still wants. It clears showItem, so it must not be called on a
// slot that holds a pick; FillRecipe checks for that.
void ItemsMergeSlotModel::ShowPreview(const std::string& itemKey, int32_t itemTier, const std::string& icon) {
    key = itemKey;
    tier = itemTier;
    iconKey = icon;
    level = 1;
    showPreview.Value(true);
    showItem.Value(false);
}

// Lowers both flags, so it also hides a picked item. The key, tier and item pointer stay behind,
// which is why readers must test the flags first.
void ItemsMergeSlotModel::HidePreview() {
    showPreview.Value(false);
    showItem.Value(false);
}

// Level plays no part in the match: a level 1 and a level 9 item of one key and tier fit together.
bool ItemsMergeSlotModel::IsConvenient(const Items::ItemModel& item) const {
    return tier == item.Tier() && key == item.Key();
}

// The grouping rule for bulk merging, equal tier and equal key, is the same one IsConvenient
// applies to slots. An unset key counts as an empty one.
MergeGroup GroupByMerge(const Items::ItemModel& item) {
    return {item.Tier(), item.data->key->Value().value_or("")};
}

// Old slots are destroyed here, so pointers to them held elsewhere do not survive a second Init.
void ItemsMergeModel::Init(ItemsMergeData* record, ItemsMergeConfig* config, ItemsMergeBalance* mergeBalance) {
    BaseModel::Init(record, config, mergeBalance);
    recipeSlots.clear();
    for (std::size_t i = 0; i < RecipeSize; ++i)
        recipeSlots.push_back(std::make_unique<ItemsMergeSlotModel>());
    outputSlot = std::make_unique<ItemsMergeSlotModel>();
    selectedItems.clear();
    selectedItems.reserve(RecipeSize);
    canMerge.Value(false);
    maxLevel.Value(1);
}

// Does nothing without a player model. `fn` runs while the item list is being walked, so it must
// not add or remove items.
void ItemsMergeModel::ForEachPlayerItem(Core::GameContext& ctx,
                                        const std::function<void(Items::ItemModel&)>& fn) const {
    if (Inventory::PlayerRepository* players = PlayersOf(ctx))
        for (const auto& item : players->model->itemModels)
            fn(*item);
}

// Ignores picks beyond a full recipe. The first pick defines the recipe: FillRecipe puts previews
// into the slots after the first, and those previews decide which other items may still be chosen.
void ItemsMergeModel::AddToSelected(Core::GameContext& ctx, Items::ItemModel& item) {
    if (selectedItems.size() >= RecipeSize)
        return;
    const bool firstPick = selectedItems.empty();
    if (firstPick)
        FillRecipe(item);
    // A null result means no slot takes this item, and the pick is dropped before the item is
    // marked or added to the choice.
    ItemsMergeSlotModel* target = Game::TakeRecipeSlot(recipeSlots, firstPick, item);
    if (target == nullptr)
        return;
    target->ShowItem(item.Key(), item.uid, item.Tier(), item.Level(), &item);
    item.markedForMerge = true;
    selectedItems.push_back(&item);
    UpdateMaxLevel();
    // While places are free, items that match no preview are disabled. Marked items are skipped so
    // that the picks themselves are left as they are.
    if (selectedItems.size() < RecipeSize) {
        ForEachPlayerItem(ctx, [this](Items::ItemModel& other) {
            if (!other.markedForMerge)
                other.disabled.Value(!IsItemConvenientForMerge(other));
        });
    } else {
        // The recipe is full, so every unpicked item is disabled, even one that would match, and
        // merging is allowed.
        ForEachPlayerItem(ctx, [](Items::ItemModel& other) {
            if (!other.markedForMerge)
                other.disabled.Value(true);
        });
        canMerge.Value(true);
    }
    Refresh();
}

// Taking out the first pick dissolves the whole recipe, because the others were chosen to match
// it. Taking out a later one frees just its slot. An item that was not picked changes nothing.
void ItemsMergeModel::RemoveFromSelected(Core::GameContext& ctx, Items::ItemModel& item) {
    const auto found = std::find(selectedItems.begin(), selectedItems.end(), &item);
    if (found == selectedItems.end())
        return;
    // Has to be worked out before erase, which invalidates the iterator.
    const bool wasFirst = found == selectedItems.begin();
    item.markedForMerge = false;
    selectedItems.erase(found);
    UpdateMaxLevel();
    if (!wasFirst) {
        // The slot is found by uid, as key and tier are the same for all picks of a recipe.
        const auto slot = std::find_if(recipeSlots.begin(), recipeSlots.end(),
                                       [&item](const auto& s) { return s->uid == item.uid; });
        if (slot == recipeSlots.end())
            return;
        (*slot)->HideItem();
        (*slot)->itemModel = nullptr;
    } else {
        for (Items::ItemModel* chosen : selectedItems)
            chosen->markedForMerge = false;
        selectedItems.clear();
        for (const auto& slot : recipeSlots)
            slot->HidePreview();
    }
    // FillRecipe comes first: it turns the freed slot back into a preview, and
    // IsItemConvenientForMerge looks at previews to decide which items to enable again.
    if (!selectedItems.empty()) {
        FillRecipe(*selectedItems.front());
        ForEachPlayerItem(ctx, [this](Items::ItemModel& other) {
            if (IsItemConvenientForMerge(other))
                other.disabled.Value(false);
        });
    } else {
        // Nothing is picked any more, so items become available again except those at the top
        // tier, which have no next tier to merge into.
        const int32_t maxRarity = MaxRarity();
        ForEachPlayerItem(ctx, [maxRarity](Items::ItemModel& other) {
            if (other.disabled.Value() && other.Tier() != maxRarity)
                other.disabled.Value(false);
        });
        RemoveRecipe();
    }
    canMerge.Value(false);
    Refresh();
}

// For a tier 2 item the output slot shows tier 3 and the free slots after the first show tier 2
// previews. The output level is the highest among slots that show an item, and at least 1. The
// item must have static data, as its icon is read without a test.
void ItemsMergeModel::FillRecipe(Items::ItemModel& item) {
    int32_t level = 1;
    for (const auto& slot : recipeSlots)
        if (slot->showItem.Value())
            level = std::max(level, slot->level);
    outputSlot->ShowItem(item.Key(), item.uid, item.Tier() + 1, level, &item);
    const std::string& icon = item.staticData->icon;
    for (std::size_t i = 1; i < RecipeSize; ++i)
        if (!recipeSlots[i]->showItem.Value())
            recipeSlots[i]->ShowPreview(item.Key(), item.Tier(), icon);
}

void ItemsMergeModel::RemoveRecipe() {
    outputSlot->HideItem();
    for (std::size_t i = 1; i < RecipeSize; ++i)
        recipeSlots[i]->HidePreview();
}

void ItemsMergeModel::UpdateMaxLevel() {
    int32_t level = 1;
    for (const Items::ItemModel* chosen : selectedItems)
        level = std::max(level, chosen->Level());
    maxLevel.Value(level);
}

// Slot 0 is left out because FillRecipe never puts a preview there.
bool ItemsMergeModel::IsItemConvenientForMerge(const Items::ItemModel& item) const {
    for (std::size_t i = 1; i < RecipeSize; ++i)
        if (recipeSlots[i]->showPreview.Value() && recipeSlots[i]->IsConvenient(item))
            return true;
    return false;
}

// Consumes exactly RecipeSize items of one key and tier, and leaves succeded unset for any other
// count. It relies on the caller for the match and does not check it. The new item is only
// described in the result: the caller has to construct and apply it, and to pay out costReturn.
MergeResultData ItemsMergeModel::Merge(Inventory::PlayerRepository& playerRepository, Core::GameContext& ctx,
                                       const std::vector<Items::ItemModel*>& items) {
    MergeResultData result;
    if (items.size() != RecipeSize)
        return result;
    // Everything the merge needs is read before the items go.
    const Items::ItemModel& first = *items.front();
    const Items::ItemType type = first.staticData->type;
    const std::string key = first.data->key->Value().value_or("");
    const int32_t tier = first.Tier();
    const auto rarity = static_cast<Inventory::Rarity>(first.data->rarity->Value());

    // The highest level passes to the new item and the rest are refunded. Levels 4, 7 and 2 keep 7
    // from index 1 and refund indexes 0 and 2. On a tie the later index is kept; if all are level
    // 1, index 0 is.
    int32_t keptLevel = 1;
    std::size_t kept = 0;
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i]->Level() > keptLevel) {
            keptLevel = items[i]->Level();
            kept = i;
        }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == kept)
            continue;
        // The rented cost lasts for this pass of the loop, so its entries are copied into the
        // result.
        GameResources::RentedCost full{items[i]->GetFull(ctx)};
        for (int32_t e = 0; e < full.cost->length; ++e)
            result.costReturn.push_back(full.cost->data[e]);
    }
    // Works from the last item to the first, so the animation elements come out in reverse order.
    // The icon is read before RemoveItem, after which `item` must not be used.
    for (std::size_t i = items.size(); i-- > 0;) {
        Items::ItemModel& item = *items[i];
        // Through the repository, so that the equipper info no longer names the consumed weapon.
        if (item.equipped) {
            playerRepository.UnequipItem(item);
            result.consumedEquipped = true;
        }
        result.elements.push_back({item.staticData->icon, 0.0f});
        playerRepository.RemoveItem(item);
    }

    auto& properties = *ctx.Get<GameProperties::GamePropertiesRepository>();
    if (GameProperties::GamePropertyModel* count = properties.Get(GameProperties::GamePropertiesVars::MergesCount))
        count->IncrementValue(1);
    properties.Dirty = true;
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateItemMerge(GetItemTypeName(type), key,
                                                                             tier + 1, ctx));

    // The raised tier travels in `district`, while rarity stays that of the first item: merging
    // three items of tier 2 gives district 3.
    result.result.itemKey = key;
    result.result.rarity = rarity;
    result.result.level = keptLevel;
    result.result.amount = 0.0;
    result.result.force = false;
    result.result.district = tier + 1;
    result.result.disableAutoShow = true;
    result.result.sourceKey = std::string(GameReward::ItemSources::MERGE);
    result.succeded = true;
    return result;
}

// Merges the current picks. Does nothing until the recipe is full.
void ItemsMergeModel::Merge(Core::GameContext& ctx) {
    Inventory::PlayerRepository* players = PlayersOf(ctx);
    if (selectedItems.size() < RecipeSize || players == nullptr)
        return;
    MergeResultData result = Merge(*players, ctx, selectedItems);
    // The consumed items are gone: the choice must not be touched again before the reset.
    selectedItems.clear();
    if (!result.succeded)
        return;
    Game::UI::MergeRewardProcess animation;
    animation.elements = result.elements;
    Core::ExecuteProcess(ctx, animation);

    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    result.result.Construct(ctx);
    Core::Add(*rewards, GameReward::Reward(result.result));
    AddRefund(*rewards, result.costReturn);
    // Apply must come before Show, which takes the list over.
    GameReward::Apply(*rewards, ctx);
    GameReward::Show(std::move(rewards), ctx);
    ResetState(ctx);

    // Puts the new item on if the slot for its type is empty, whether or not a worn item was
    // consumed. The search runs after the reward is applied, since the item does not exist before,
    // and stops at the first match on key and tier.
    for (const auto& item : players->model->itemModels)
        if (item->data->key->Value().value_or("") == result.result.itemKey && item->Tier() == result.result.Tier()) {
            Inventory::ItemSlotModel* slot = players->model->GetSlot(item->staticData->type);
            if (slot != nullptr && !slot->IsEquipped())
                players->EquipItem(*item);
            break;
        }
}

// Returns the number of merges done, or 0 with no side effects when no group is large enough; the
// current picks then stay as they are. New items are created after all triples are consumed, so
// they do not merge further in the same call.
int32_t ItemsMergeModel::MergeAll(Core::GameContext& ctx) {
    Inventory::PlayerRepository* players = PlayersOf(ctx);
    if (players == nullptr)
        return 0;
    std::vector<MergeResultData> results;
    for (const std::vector<Items::ItemModel*>& group : GetAllItemsGrouped(*players)) {
        if (group.size() < RecipeSize)
            continue;
        // Takes a group in steps of three and leaves the remainder: 7 items give two merges and
        // one item over, 5 give one merge and two over. The step must equal RecipeSize, as Merge
        // refuses any other count.
        for (std::size_t k = 0; 3 * k + 2 < group.size(); ++k)
            results.push_back(Merge(*players, ctx, {group[3 * k], group[3 * k + 1], group[3 * k + 2]}));
    }
    if (results.empty())
        return 0;
    // Pointers into the item list went stale with the merges.
    selectedItems.clear();

    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    std::vector<GameResources::ResourceData> refund;
    std::vector<Game::UI::RewardMergeElementData> elements;
    int32_t merged = 0;
    for (MergeResultData& result : results) {
        if (!result.succeded) {
            Engine::Log::Error("Merge failed");
            continue;
        }
        ++merged;
        result.result.Construct(ctx);
        result.result.Apply(ctx);
        // A merged weapon that was worn goes back on, into the slot its triple left empty.
        if (result.consumedEquipped && !players->model->itemModels.empty()) {
            // Relies on Apply having just added the new item at the end of the list, so nothing
            // may add items in between.
            Items::ItemModel& created = *players->model->itemModels.back();
            Inventory::ItemSlotModel* slot = players->model->GetSlot(created.staticData->type);
            if (slot != nullptr && !slot->IsEquipped())
                players->EquipItem(created);
        }
        Core::Add(*rewards, GameReward::Reward(result.result));
        refund.insert(refund.end(), result.costReturn.begin(), result.costReturn.end());
        // The limit is tested before a whole triple is added, so the list can end up to two
        // elements above it.
        if (elements.size() < MaxAnimationElements)
            elements.insert(elements.end(), result.elements.begin(), result.elements.end());
    }
    // The refund has a list of its own because the new items were already applied one by one. Its
    // entries join `rewards` afterwards, and that list is only shown; applying it would pay
    // everything twice.
    std::unique_ptr<GameReward::RewardList> refundRewards = Core::ListPool<GameReward::Reward>::Rent();
    AddRefund(*refundRewards, refund);
    GameReward::Apply(*refundRewards, ctx);
    for (int32_t i = 0; i < refundRewards->length; ++i)
        Core::Add(*rewards, refundRewards->data[i]);
    Core::ListPool<GameReward::Reward>::Release(std::move(refundRewards));

    Game::UI::MergeRewardProcess animation;
    animation.elements = std::move(elements);
    Core::ExecuteProcess(ctx, animation);
    GameReward::Show(std::move(rewards), ctx);
    ResetState(ctx);
    return merged;
}

// Uses the same groups as MergeAll, so true means that MergeAll would find at least one triple.
bool ItemsMergeModel::CanMergeAny(Core::GameContext& ctx) const {
    Inventory::PlayerRepository* players = PlayersOf(ctx);
    if (players == nullptr)
        return false;
    for (const auto& group : GetAllItemsGrouped(*players))
        if (group.size() >= RecipeSize)
            return true;
    return false;
}

// Groups keep the order in which their first items appear, and `keys` and `groups` run in
// parallel: keys[i] describes groups[i]. Items at or above the top tier are left out. The pointers
// belong to the inventory and end with their items.
std::vector<std::vector<Items::ItemModel*>> ItemsMergeModel::GetAllItemsGrouped(
    const Inventory::PlayerRepository& playerRepository) const {
    std::vector<MergeGroup> keys;
    std::vector<std::vector<Items::ItemModel*>> groups;
    if (playerRepository.model == nullptr)
        return groups;
    const int32_t maxRarity = MaxRarity();
    for (const auto& item : playerRepository.model->itemModels) {
        if (item->Tier() >= maxRarity)
            continue;
        const MergeGroup group = GroupByMerge(*item);
        const auto at = std::find(keys.begin(), keys.end(), group);
        if (at == keys.end()) {
            keys.push_back(group);
            groups.push_back({item.get()});
        } else {
            groups[static_cast<std::size_t>(at - keys.begin())].push_back(item.get());
        }
    }
    return groups;
}

// Returns to having nothing picked. It drops the item pointers and clears the disabled and marked
// flags of all items still in the inventory, so after a merge it must run once the consumed items
// are out of the list.
void ItemsMergeModel::ResetState(Core::GameContext& ctx) {
    selectedItems.clear();
    outputSlot->HideItem();
    outputSlot->itemModel = nullptr;
    // The items they showed may be gone (merged).
    for (const auto& slot : recipeSlots) {
        slot->HideItem();
        slot->itemModel = nullptr;
    }
    ForEachPlayerItem(ctx, [](Items::ItemModel& item) {
        item.disabled.Value(false);
        item.markedForMerge = false;
    });
    canMerge.Value(false);
    Refresh();
}

bool ItemsMergeModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    // The holder keeps the rented cost until the check is done; TryUnlock rents its own copy to
    // charge.
    GameResources::RentedCost cost{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*cost.cost, ctx, withBuy, true);
}

// The check comes before the charge, and the flag is set after it, so a refused unlock neither
// takes resources nor changes the record.
void ItemsMergeModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!CanUnlock(ctx, withBuy))
        return;
    GameResources::RentedCost cost{GetUnlockCost()};
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *cost.cost);
    data->isUnlocked->Value(true);
    // The event text is shared with the workshop's unlock: the analytics side reads it as it is.
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot("Workshop", "Unlocked", ctx));
}

// Without a balance the price is the same 200 Money that ItemsMergeBalance gives, so a price
// change has to be made in both places.
std::unique_ptr<GameResources::CostList> ItemsMergeModel::GetUnlockCost() {
    return balance != nullptr ? balance->GetUnlockCost() : GameResources::RentCost("Money", 200.0);
}

}  // namespace Orvane::Features::ItemsMerge
