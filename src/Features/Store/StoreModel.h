#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Utils/List.h"
#include "Features/Store/StoreConfig.h"
#include "Features/Store/StoreData.h"
#include "Features/Store/StoreAds.h"
#include "Game/IStoreBadge.h"

namespace Orvane::Features::GameResources {
class ResourceData;
using CostList = Core::List<ResourceData>;
}  // namespace Orvane::Features::GameResources

namespace Orvane::Features::Store {

// The store's pack prices in gems.
class StoreBalance final : public Core::BaseBalance {
public:
    // The gem cost of the n-th purchase of the pack `key`: one "Hard" entry in a list rented from
    // Core::ListPool<ResourceData>, which the caller gives back. Free and ad packs cost the largest
    // double, which no balance covers.
    std::unique_ptr<GameResources::CostList> GetResourceCost(int32_t n, std::string_view key) const;
    static double GemCost(int32_t n, std::string_view key);
};

// One pack: a free pack, an ad pack or a gem pack.
class StoreResourceModel final : public Core::BaseModel<StoreResourceData, StoreResourceConfig, StoreBalance>,
                                 public IAdPack {
public:
    // Seconds until a taken free pack is ready again; not saved.
    Core::Var<int64_t> remainingTime;

    std::string_view Key() const override { return staticData->key; }
    bool IsFree() const { return staticData->free; }
    bool IsAd() const { return staticData->ads; }
    bool IsGemPack() const { return !IsFree() && !IsAd(); }

    double GetAmount(Core::GameContext& ctx) const;
    std::unique_ptr<GameResources::CostList> GetCost() const;
    // Without enough gems for a gem pack this opens the gem buy window and answers false.
    bool CanBuy(Core::GameContext& ctx);
    void Buy(Core::GameContext& ctx);
    void GiveReward(Core::GameContext& ctx);
    void GiveRewards(Core::GameContext& ctx) override { GiveReward(ctx); }
    void ResetPurchases();
    // The currency earns something now; a token pack waits for that.
    bool HasIncome(Core::GameContext& ctx) const;
};

using StorePacks = std::vector<std::unique_ptr<StoreResourceModel>>;

class StoreModel final : public Core::BaseModel<StoreData, StoreConfig, StoreBalance>,
                         public Game::IStoreBadge {
public:
    StorePacks bucksModels;
    StorePacks itemTokenModels;
    StorePacks companionTokensModel;
    StorePacks heistTicketModels;
    StorePacks labTicketModels;

    // Each pack list from its config list, bound by position to its saved list (records appended where
    // missing).
    void Init(StoreData* data, StoreConfig* config, StoreBalance* balance) override;
    void SetTab(std::string tab);
    // Times any pack was bought with gems, money or an advertisement: the gem packs' "amount" and every
    // pack's "purchases".
    int32_t GetTotalPurchasesCount(Core::GameContext& ctx) const;
    bool AnyFreePackReady(Core::GameContext& ctx) const override;

    // The pack list of a soft currency ("Money", "ItemToken", "CompanionToken"); nullptr for another.
    const StorePacks* PacksOf(std::string_view currency) const;
    // Any pack by its key; nullptr for none.
    StoreResourceModel* Find(std::string_view key) const;
    // The gem pack that covers `need` gems: the first big enough, else the largest; -1 without packs.
    static int32_t ChooseCrystalPack(double need);
};

}  // namespace Orvane::Features::Store
