#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Features/Store/BaseIAPModel.h"
#include "Features/Store/StoreData.h"

namespace Orvane::Game {
class Reward;
}

namespace Orvane::Features::Store {

class StoreBalance;

// One gem pack of the store.
class CrystalConfig final : public Core::IConfig {
public:
    CrystalConfig(std::string productId, std::string icon, double amount, std::string key)
        : productId(std::move(productId)), icon(std::move(icon)), amount(amount), key(std::move(key)) {}

    std::string productId;
    std::string icon;     // sprite key
    double amount = 0.0;  // of "Hard"
    std::string key;

    std::string_view Key() const override { return key; }
};

class LootCaseOfferConfig final : public Core::IConfig {
public:
    LootCaseOfferConfig(std::string key, std::string productId)
        : key(std::move(key)), productId(std::move(productId)) {}

    std::string key;
    std::string productId;

    std::string_view Key() const override { return key; }
};

// Applies the reward and queues its pop-ups; false when the game has no reward flow to do it.
bool GrantThroughRewardFlow(Core::GameContext& context, Game::Reward reward);

// The six gem packs and the two loot-case offers, in table order.
std::span<const CrystalConfig> CrystalConfigs();
std::span<const LootCaseOfferConfig> LootCaseOfferConfigs();

// A gem pack: grants its "Hard", shows it and counts the purchase in its saved record.
class CrystalModel final : public BaseIAPModel<CrystalData, const CrystalConfig, StoreBalance> {
public:
    std::string_view ProductId() const override { return staticData->productId; }
    bool GiveReward(Core::GameContext& context, const StorePurchase& purchase) override;
};

// A loot case sold for money: grants the case's rewards, which only a loot case model can give.
class LootCaseOfferModel final
    : public BaseIAPModel<LootCaseOfferData, const LootCaseOfferConfig, Core::BaseBalance> {
public:
    std::string_view ProductId() const override { return staticData->productId; }
    std::string_view Key() const { return staticData->key; }
    bool GiveReward(Core::GameContext& context, const StorePurchase& purchase) override;
    // Whether a loot case model stands behind the offer; while loot cases are off none does.
    bool HasCase(Core::GameContext& context) const;
};

// The store's own product models: made and registered in the product key bin at the store's start-up,
// taken out again when it ends.
class StoreProducts {
public:
    std::vector<std::unique_ptr<CrystalModel>> crystalModels;
    std::vector<std::unique_ptr<LootCaseOfferModel>> lootCaseOfferModels;

    void Init(StoreData& data, Core::GameContext& ctx);
    // Empties the whole product key bin.
    void Dispose(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Store
