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
#include "Features/Workshop/WorkshopData.h"
#include "Game/Rarity.h"

namespace Orvane::Features::WeaponMods {
class WeaponModModel;
}

namespace Orvane::Features::Workshop {

struct WorkshopConfig {
    std::string key;
    // Ancient: modifications of this rarity are not offered for merging.
    int32_t maxRarity = 7;
    std::string iconKey = "Workshop";

    const std::string& Key() const { return key; }
};

class WorkshopBalance final : public Core::BaseBalance {
public:
    // "HeistToken" 200, rented; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUnlockCost() const;
};

// One cell of the workshop's recipe.
class WorkShopSlotModel {
public:
    Core::Var<bool> showItem;
    Core::Var<bool> showPreview;
    std::string key;
    std::string uid;
    Game::Rarity rarity = Game::Rarity::Common;
    std::string iconKey;
    WeaponMods::WeaponModModel* weaponModModel = nullptr;

    void ShowItem(const std::string& modKey, const std::string& modUid, Game::Rarity modRarity,
                  WeaponMods::WeaponModModel* mod);
    void ShowPreview(const std::string& modKey, Game::Rarity modRarity, const std::string& icon);
    void HidePreview();
    bool IsConvenient(const WeaponMods::WeaponModModel& mod) const;
};

// The workshop: three weapon modifications of one key and rarity become one of the next rarity, keeping
// the highest level and staying fitted if one of them was; the other two's upgrades come back in
// "HeistToken".
class WorkshopModel final : public Core::BaseModel<WorkshopData, WorkshopConfig, WorkshopBalance>,
                            public Buildings::IUnlockableBuildingModel {
public:
    static constexpr std::size_t RecipeSize = 3;

    std::vector<std::unique_ptr<WorkShopSlotModel>> recipeSlots;
    std::unique_ptr<WorkShopSlotModel> outputSlot;
    std::vector<WeaponMods::WeaponModModel*> selectedItems;
    Core::Var<bool> canMerge;
    Core::Var<bool> refresh;

    void Init(WorkshopData* data, WorkshopConfig* config, WorkshopBalance* balance) override;

    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    int32_t MaxRarity() const { return staticData != nullptr ? staticData->maxRarity : 7; }

    void AddToSelected(Core::GameContext& ctx, WeaponMods::WeaponModModel& mod);
    void RemoveFromSelected(Core::GameContext& ctx, WeaponMods::WeaponModModel& mod);
    // Only with three chosen.
    void Merge(Core::GameContext& ctx);

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;

private:
    void FillRecipe(WeaponMods::WeaponModModel& mod);
    void RemoveRecipe();
    bool IsConvenientForMerge(const WeaponMods::WeaponModModel& mod) const;
    void ForEachMod(Core::GameContext& ctx, const std::function<void(WeaponMods::WeaponModModel&)>& fn) const;
};

}  // namespace Orvane::Features::Workshop
