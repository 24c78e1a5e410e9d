/*
 * Builds the products sold for real money from two fixed tables and pays out their purchases. Init
 * joins a table row to the saved record at the same index and files the model in the context's
 * product key bin under the hash of its product id. GiveReward then answers true only once the
 * reward has been handed on; a false leaves the saved purchase count as it was. The bin holds raw
 * pointers while StoreProducts owns the models, so the bin has to be emptied before the models are
 * destroyed.
 */
#include "Features/Store/StoreProducts.h"

#include <array>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Store/ProductIds.h"
#include "Game/GrantRewardCommand.h"
#include "Game/LootCaseGrant.h"

namespace Orvane::Features::Store {
namespace {

// A row's position is its link to the save: row 1, the 550 pack, uses crystal record 1. Reordering
// rows would hand saved counts to other packs, so a new pack belongs at the end. The models keep
// pointers to these rows, which is why the table has static storage.
const std::array<CrystalConfig, 6>& CrystalTable() {
    static const std::array<CrystalConfig, 6> table = {
        CrystalConfig{std::string(ProductIds::CRYSTAL1), "Diamond_offer_1", 200, "Crystal1"},
        CrystalConfig{std::string(ProductIds::CRYSTAL2), "Diamond_offer_2", 550, "Crystal2"},
        CrystalConfig{std::string(ProductIds::CRYSTAL3), "Diamond_offer_3", 1200, "Crystal3"},
        CrystalConfig{std::string(ProductIds::CRYSTAL4), "Diamond_offer_4", 2500, "Crystal4"},
        CrystalConfig{std::string(ProductIds::CRYSTAL5), "Diamond_offer_5", 6500, "Crystal5"},
        CrystalConfig{std::string(ProductIds::CRYSTAL6), "Diamond_offer_6", 14000, "Crystal6"},
    };
    return table;
}

const std::array<LootCaseOfferConfig, 2>& LootCaseTable() {
    static const std::array<LootCaseOfferConfig, 2> table = {
        LootCaseOfferConfig{std::string(StoreKeys::GOLDEN_CASE), std::string(ProductIds::GOLDEN_CASE)},
        LootCaseOfferConfig{std::string(StoreKeys::SILVER_CASE), std::string(ProductIds::SILVER_CASE)},
    };
    return table;
}

Game::ILootCaseGrant* CaseOf(Core::GameContext& ctx, std::string_view key) {
    // Stays nullptr when no case is filed under the key; both callers test for that.
    Game::ILootCaseGrant* model = nullptr;
    Core::TryGet(ctx.GetKeyBin<Game::ILootCaseGrant*>(), Core::StringHash(key), model);
    return model;
}

}  // namespace

std::span<const CrystalConfig> CrystalConfigs() {
    return CrystalTable();
}

std::span<const LootCaseOfferConfig> LootCaseOfferConfigs() {
    return LootCaseTable();
}

bool GrantThroughRewardFlow(Core::GameContext& context, Game::Reward reward) {
    // Checked before the command runs, so a false means that nothing was granted and the caller
    // must not count the purchase.
    if (context.GetBin<Core::ICommandRunner<Game::GrantRewardCommand>*>().elems.length == 0)
        return false;
    Core::ExecuteImmediate(context, Game::GrantRewardCommand{{}, std::move(reward)});
    return true;
}

bool CrystalModel::GiveReward(Core::GameContext& context, const StorePurchase&) {
    GameResources::ResourceData gems("Hard", staticData->amount);
    gems.Construct(context);
    if (!GrantThroughRewardFlow(context, Game::Reward(std::move(gems))))
        return false;
    // Counts purchases, not gems: buying the 1200 pack a third time moves this from 2 to 3.
    data->amount->Value(data->amount->Value() + 1);
    return true;
}

bool LootCaseOfferModel::GiveReward(Core::GameContext& context, const StorePurchase&) {
    Game::ILootCaseGrant* lootCase = CaseOf(context, Key());
    if (lootCase == nullptr)
        return false;
    lootCase->GiveRewards(context);
    Core::ExecuteImmediate(context, Analytics::AnalyticsCommand::CreateLootCaseAction(
                                        Key(), Game::LootCaseBoughtAction, context));
    return true;
}

bool LootCaseOfferModel::HasCase(Core::GameContext& context) const {
    return CaseOf(context, staticData->key) != nullptr;
}

void StoreProducts::Init(StoreData& data, Core::GameContext& ctx) {
    Core::KeyBin<IStoreProduct*>& products = ctx.GetKeyBin<IStoreProduct*>();
    const std::span<const CrystalConfig> crystals = CrystalConfigs();
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        auto& model = crystalModels.emplace_back(std::make_unique<CrystalModel>());
        model->ctx = &ctx;
        model->Init(&data.crystalData->GetOrCreate(static_cast<int32_t>(i)), &crystals[i], nullptr);
        Core::Add(products, Core::StringHash(model->ProductId()), model.get());
    }
    const std::span<const LootCaseOfferConfig> cases = LootCaseOfferConfigs();
    // Same pairing by index as for the gem packs, here with the lootCasesOffers records.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto& model = lootCaseOfferModels.emplace_back(std::make_unique<LootCaseOfferModel>());
        model->ctx = &ctx;
        model->Init(&data.lootCasesOffers->GetOrCreate(static_cast<int32_t>(i)), &cases[i],
                    ctx.Get<Core::BaseBalance>());
        Core::Add(products, Core::StringHash(model->ProductId()), model.get());
    }
}

void StoreProducts::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<IStoreProduct*>());
    crystalModels.clear();
    lootCaseOfferModels.clear();
}

}  // namespace Orvane::Features::Store
