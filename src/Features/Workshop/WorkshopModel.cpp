/*
 * Keeps the workshop's recipe, performs the merge and handles the unlock. The first pick turns the
 * empty recipe slots into previews of what is still needed, and those previews decide which other
 * modifications stay enabled. When RecipeSize modifications are picked, Merge consumes them,
 * grants one of the next rarity and refunds part of their value. The selection, the slots and the
 * marks on the modifications describe the same state, so they have to change together. The refresh
 * variable then tells the window to rebuild its grid.
 */
#include "Features/Workshop/WorkshopModel.h"

#include <algorithm>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/GameReward/WeaponModReward.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/RecipeSlots.h"

namespace Orvane::Features::Workshop {

namespace {

Game::Rarity RarityOf(const WeaponMods::WeaponModModel& mod) {
    return static_cast<Game::Rarity>(mod.RarityValue());
}

// Null when there is no repository or it has no player, so callers have to check.
Inventory::PlayerModel* PlayerOf(Core::GameContext& ctx) {
    auto* players = ctx.Find<Inventory::PlayerRepository>();
    return players != nullptr ? players->model : nullptr;
}

}  // namespace

std::unique_ptr<GameResources::CostList> WorkshopBalance::GetUnlockCost() const {
    return GameResources::RentCost("HeistToken", 200.0);
}

// Sets showItem last, because the window redraws on it and reads the other fields. Without a
// modification or its static data the slot keeps its earlier icon.
void WorkShopSlotModel::ShowItem(const std::string& modKey, const std::string& modUid, Game::Rarity modRarity,
                                 WeaponMods::WeaponModModel* mod) {
    key = modKey;
    uid = modUid;
    rarity = modRarity;
    weaponModModel = mod;
    if (mod != nullptr && mod->staticData != nullptr)
        iconKey = mod->GetIconKey();
    showItem.Value(true);
}

// Sets showPreview before showItem: the window redraws on showItem and reads showPreview to choose
// the half-strength look.
void WorkShopSlotModel::ShowPreview(const std::string& modKey, Game::Rarity modRarity, const std::string& icon) {
    key = modKey;
    rarity = modRarity;
    iconKey = icon;
    showPreview.Value(true);
    showItem.Value(true);
}

// The key and rarity stay behind, so a slot may be matched against a modification only while
// showPreview is set.
void WorkShopSlotModel::HidePreview() {
    showPreview.Value(false);
    showItem.Value(false);
}

bool WorkShopSlotModel::IsConvenient(const WeaponMods::WeaponModModel& mod) const {
    return rarity == RarityOf(mod) && key == mod.Key();
}

// Makes new slots and destroys the old ones, so it must run before a window binds, as the window
// keeps references to the slots.
void WorkshopModel::Init(WorkshopData* record, WorkshopConfig* config, WorkshopBalance* workshopBalance) {
    BaseModel::Init(record, config, workshopBalance);
    recipeSlots.clear();
    for (std::size_t i = 0; i < RecipeSize; ++i)
        recipeSlots.push_back(std::make_unique<WorkShopSlotModel>());
    outputSlot = std::make_unique<WorkShopSlotModel>();
    selectedItems.clear();
    canMerge.Value(false);
}

void WorkshopModel::ForEachMod(Core::GameContext& ctx,
                               const std::function<void(WeaponMods::WeaponModModel&)>& fn) const {
    if (Inventory::PlayerModel* player = PlayerOf(ctx))
        for (const auto& mod : player->weaponModModels)
            fn(*mod);
}

void WorkshopModel::AddToSelected(Core::GameContext& ctx, WeaponMods::WeaponModModel& mod) {
    if (selectedItems.size() >= RecipeSize)
        return;
    const bool firstPick = selectedItems.empty();
    // The previews must exist before a slot is taken and before the other modifications are tested
    // against them.
    if (firstPick)
        FillRecipe(mod);
    WorkShopSlotModel* target = Game::TakeRecipeSlot(recipeSlots, firstPick, mod);
    if (target == nullptr)
        return;
    target->ShowItem(mod.Key(), mod.uid, RarityOf(mod), &mod);
    mod.markedForMerge = true;
    selectedItems.push_back(&mod);
    const bool full = selectedItems.size() >= RecipeSize;
    // Modifications not yet picked stay enabled only while they match a remaining preview. With a
    // full recipe all of them are disabled, and only removing a pick is left.
    ForEachMod(ctx, [this, full](WeaponMods::WeaponModModel& other) {
        if (!other.markedForMerge)
            other.disabled.Value(full || !IsConvenientForMerge(other));
    });
    if (full)
        canMerge.Value(true);
    refresh.Value(true);
}

// Taking back a later pick frees just its slot, while taking back the first one drops the whole
// recipe, since that pick defined it. Something that is not selected is ignored.
void WorkshopModel::RemoveFromSelected(Core::GameContext& ctx, WeaponMods::WeaponModModel& mod) {
    const auto found = std::find(selectedItems.begin(), selectedItems.end(), &mod);
    if (found == selectedItems.end())
        return;
    // Must be worked out before the erase, which invalidates the iterator.
    const bool wasFirst = found == selectedItems.begin();
    mod.markedForMerge = false;
    selectedItems.erase(found);
    if (!wasFirst) {
        // Slots are matched by uid because modifications of the same kind share key and rarity.
        const auto slot = std::find_if(recipeSlots.begin(), recipeSlots.end(),
                                       [&mod](const auto& s) { return s->uid == mod.uid; });
        if (slot == recipeSlots.end())
            return;
        (*slot)->showItem.Value(false);
        (*slot)->weaponModModel = nullptr;
    } else {
        for (WeaponMods::WeaponModModel* chosen : selectedItems)
            chosen->markedForMerge = false;
        selectedItems.clear();
        for (const auto& slot : recipeSlots) {
            slot->HidePreview();
            slot->weaponModModel = nullptr;
        }
    }
    if (!selectedItems.empty()) {
        // The freed slot becomes a preview again, so modifications that match it can be enabled in
        // the loop below.
        FillRecipe(*selectedItems.front());
        ForEachMod(ctx, [this](WeaponMods::WeaponModModel& other) {
            if (IsConvenientForMerge(other))
                other.disabled.Value(false);
        });
    } else {
        // With no recipe left, the disabled modifications are released, except those of the
        // maximum rarity, which keep their flag.
        const int32_t maxRarity = MaxRarity();
        ForEachMod(ctx, [maxRarity](WeaponMods::WeaponModModel& other) {
            if (other.disabled.Value() && other.RarityValue() != maxRarity)
                other.disabled.Value(false);
        });
        RemoveRecipe();
    }
    canMerge.Value(false);
    refresh.Value(true);
}

// Shows the result one rarity above the pick and asks for more of the pick's own kind: a pick of
// rarity 2 gives an output of rarity 3 and previews of rarity 2. Slot 0 is skipped and never
// becomes a preview here.
void WorkshopModel::FillRecipe(WeaponMods::WeaponModModel& mod) {
    outputSlot->ShowItem(mod.Key(), mod.uid, static_cast<Game::Rarity>(mod.RarityValue() + 1), &mod);
    for (std::size_t i = 1; i < RecipeSize; ++i)
        if (!recipeSlots[i]->showItem.Value())
            recipeSlots[i]->ShowPreview(mod.Key(), RarityOf(mod), mod.GetIconKey());
}

void WorkshopModel::RemoveRecipe() {
    outputSlot->showItem.Value(false);
    for (std::size_t i = 1; i < RecipeSize; ++i)
        recipeSlots[i]->HidePreview();
}

// False when no preview is left, whatever the modification is.
bool WorkshopModel::IsConvenientForMerge(const WeaponMods::WeaponModModel& mod) const {
    for (std::size_t i = 1; i < RecipeSize; ++i)
        if (recipeSlots[i]->showPreview.Value() && recipeSlots[i]->IsConvenient(mod))
            return true;
    return false;
}

// Does nothing until the recipe is full and there is a player. The order matters: everything
// needed from the picks is read first, then they are removed, and only then is the result granted.
void WorkshopModel::Merge(Core::GameContext& ctx) {
    Inventory::PlayerModel* player = PlayerOf(ctx);
    if (selectedItems.size() < RecipeSize || player == nullptr)
        return;
    // Read before the three go.
    const std::string key = selectedItems.front()->Key();
    const int32_t newRarity = selectedItems.front()->RarityValue() + 1;
    int32_t maxLevel = 1;
    std::size_t kept = 0;
    // Finds the highest level, which the result inherits, and the pick it came from. The walk goes
    // backwards with a strict comparison, so on a tie the later pick counts: levels 3, 5, 5 give
    // level 5 and index 2. If no level is above 1, index 0 stays.
    for (std::size_t i = selectedItems.size(); i-- > 0;)
        if (selectedItems[i]->Level() > maxLevel) {
            maxLevel = selectedItems[i]->Level();
            kept = i;
        }
    // The pick whose level lives on is not refunded; for levels 3, 5, 5 the refund is the sell
    // cost of the picks at 0 and 1.
    double refund = 0.0;
    for (std::size_t i = 0; i < selectedItems.size(); ++i)
        if (i != kept)
            refund += selectedItems[i]->GetSellCost();
    bool wasEquipped = false;
    for (std::size_t i = selectedItems.size(); i-- > 0;) {
        WeaponMods::WeaponModModel& mod = *selectedItems[i];
        // An equipped pick is taken off before it is removed, and one such pick is enough for the
        // result to be equipped in its place.
        if (mod.equipped) {
            player->UnequipMod(mod);
            wasEquipped = true;
        }
        player->RemoveWeaponMod(mod);
    }
    // The pointers must not be used once the modifications have left the player.
    selectedItems.clear();

    GameReward::WeaponModReward reward;
    reward.key = key;
    reward.rarity = static_cast<Game::Rarity>(newRarity);
    reward.level = maxLevel;
    reward.equip = wasEquipped;
    reward.Construct(ctx);
    reward.Apply(ctx);
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    Core::Add(*rewards, GameReward::Reward(reward));
    // The refund is a separate reward, left out when the sell costs add up to nothing.
    if (refund > 0.0) {
        GameResources::ResourceData tokens("HeistToken", refund);
        tokens.Construct(ctx);
        tokens.Apply(ctx);
        Core::Add(*rewards, GameReward::Reward(tokens));
    }
    GameReward::Show(std::move(rewards), ctx);

    // Hiding the slots makes the window draw them empty, a path that does not touch the removed
    // modifications; the pointers to them are dropped as well.
    outputSlot->showItem.Value(false);
    outputSlot->weaponModModel = nullptr;
    for (const auto& slot : recipeSlots) {
        slot->showItem.Value(false);
        slot->weaponModModel = nullptr;
    }
    // The recipe that disabled them is gone, so all remaining modifications, the new one included,
    // are enabled before the grid is told to refresh.
    ForEachMod(ctx, [](WeaponMods::WeaponModModel& mod) { mod.disabled.Value(false); });
    canMerge.Value(false);
    refresh.Value(true);
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot("Workshop", "MERGED", newRarity, ctx));
}

// Only checks the price and takes nothing; the rented cost list lives until the method returns.
bool WorkshopModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    GameResources::RentedCost cost{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*cost.cost, ctx, withBuy, true);
}

void WorkshopModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!CanUnlock(ctx, withBuy))
        return;
    // The list CanUnlock used is already gone, so the cost is rented again. The price is taken
    // before the flag is set.
    GameResources::RentedCost cost{GetUnlockCost()};
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *cost.cost);
    data->isUnlocked->Value(true);
    // The same event text as the merge building's unlock: the analytics side reads it as it is.
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot("Workshop", "Unlocked", ctx));
}

// Without a balance the price falls back to the same 200 "HeistToken" that WorkshopBalance gives,
// so a change to one has to be made in both.
std::unique_ptr<GameResources::CostList> WorkshopModel::GetUnlockCost() {
    return balance != nullptr ? balance->GetUnlockCost() : GameResources::RentCost("HeistToken", 200.0);
}

}  // namespace Orvane::Features::Workshop
