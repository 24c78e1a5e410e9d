#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Publications.h"
#include "Core/Context/Var.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/GunStore/GunStoreData.h"

namespace Orvane::Features::GunStore {

struct GunStoreItemConfig {
    std::string itemKey;
    bool unlockedByDefault = false;
    std::string icon;
    std::string title;
    std::string key;

    const std::string& Key() const { return key; }
};

struct GunStoreConfig {
    // Seconds between two resets of the roll count.
    int64_t refreshRate = 86400;
    std::vector<GunStoreItemConfig> items;
    std::string key;

    const std::string& Key() const { return key; }
    // The nine weapons in the store's order.
    static GunStoreConfig Default();
};

class GunStoreBalance final : public Core::BaseBalance {
public:
    // The price of opening a weapon; "Money" 2147483647 for a key the table lacks. Rented.
    static std::unique_ptr<GameResources::CostList> GetUnlockCost(const std::string& weaponKey);
    // "ItemToken": the rounded sum of 5 x 1.35^k for the rolls k = start .. start + rollsNum - 1. Rented.
    static std::unique_ptr<GameResources::CostList> GetRollCost(int32_t start, int32_t rollsNum);
};

class GunStoreModel;

// One weapon of the store, opened for business resources.
class GunStoreItemModel final : public Core::BaseModel<GunStoreItemData, GunStoreItemConfig, GunStoreBalance> {
public:
    GunStoreModel* store = nullptr;

    void Init(GunStoreItemData* data, GunStoreItemConfig* config, GunStoreBalance* balance) override;
    bool IsOpened() const { return data->opened->Value(); }
    bool CanOpen(Core::GameContext& ctx) const;
    bool TryOpen(Core::GameContext& ctx);
    std::unique_ptr<GameResources::CostList> GetUpgradeCost() const;
};

// The older weapon shop: opened weapons and five apparel keys form a roll pool; each roll, paid in
// "ItemToken", gives one random item of it at the lowest tier. Rolls since the last daily refresh raise
// the price. Only a debug action opens the building.
class GunStoreModel final : public Core::BaseModel<GunStoreData, GunStoreConfig, GunStoreBalance>,
                            public Buildings::IUnlockableBuildingModel {
public:
    // Seconds until the next refresh; negative once due.
    Core::Var<int64_t> diff;
    std::vector<std::string> items;
    std::vector<std::unique_ptr<GunStoreItemModel>> itemModels;

    void Init(GunStoreData* data, GunStoreConfig* config, GunStoreBalance* balance) override;

    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    bool IsAvailable() const { return data->available->Value(); }
    std::unique_ptr<GameResources::CostList> GetRollCost(int32_t rolls) const;
    bool TryRoll(Core::GameContext& ctx, int32_t n);
    void GetRandomItem(Core::GameContext& ctx, int32_t amount);
    std::string GetRandomAvailableItemKey() const;

    // The store has no purchase of its own: each throws std::logic_error.
    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;
};

// Its save node under "main".
inline constexpr std::string_view GunStoreDataKey = "GunStoreData";

// Publishes the store's config and balance before its repository starts.
class GunStoreProvider final : public Core::DataProvider {
public:
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<GunStoreConfig> config_;
    std::unique_ptr<GunStoreBalance> balance_;
    Core::Publications publications_;  // after what it publishes: withdrawn first
};

// Every frame: the time to the next refresh, and the refresh itself once it is due.
class GunStoreProcessSubsystem final : public Core::Subsystem<GunStoreModel*>, public Core::IUpdate {
public:
    void OnUpdate(const Core::UpdateVars& vars) override;
    static void Update(GunStoreModel& store, int64_t totalSeconds);
};

}  // namespace Orvane::Features::GunStore
