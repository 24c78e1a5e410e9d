/*
 * Checks the data files shipped with the game against the code that reads them. The first two
 * tests load assets directly and feed them to item models, the smith's balance and the level
 * costs; another gives the reader broken JSON, and the last boots the game to see the same
 * balances published in its context. The asset database has to be set up before anything is
 * loaded, and costs need a SimulationCache built from the timeline and placed in the context.
 * Lists returned by GetCost are given back to their pool by the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Features/FeatureTypes.h"
#include "Features/GunSmith/GunSmithBalance.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemModel.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Simulation/SimulationData.h"
#include "Game/ItemDataModel.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::Items;

namespace {

// Keys the shipped data must contain as weapons, spelled exactly as in the asset. The asset may
// hold further kinds: these go unnamed here but are still built in the test's last loop.
const char* const Weapons[] = {"New_Knuckles",
                               "New_BaseballBat",
                               "New_Pistol",
                               "New_Shotgun",
                               "New_Uzi",
                               "New_Grenade_Launcher",
                               "New_Sniper",
                               "New_RPG",
                               "New_Minigun",
                               "New_Flamethrower",
                               "New_LaserGun",
                               "Suburb_Dual_Revolver",
                               "Suburb_Scrapsword",
                               "Suburb_Grenade_Launcher",
                               "Suburb_SuperSniper",
                               "Suburb_Gravity_Gun",
                               "Enemy_Shotgun",
                               "Enemy_Sniper",
                               "Enemy_New_Minigun",
                               "Enemy_Suburb_Dual_Revolver",
                               "Enemy_Suburb_Scrapsword",
                               "Enemy_Suburb_SuperSniper"};
// Keys that must exist and must not be weapons. Their exact type is left open, so moving one
// between apparel types does not break the test.
const char* const Apparel[] = {"Gloves", "Gloves2",  "Gloves3",    "Hat",         "Cap",
                               "Helmet", "Sneakers", "Sneakers_2", "Sneakers_3",  "TShirt",
                               "Jacket", "Jacket_2", "BodyArmor",  "BodyArmor_2", "BodyArmor_3"};

}  // namespace

TEST(ItemAssets, TheShippedItemDataHasEveryKindTheGameNamesAndEachBuildsItsModifiers) {
    Features::RegisterFeatureTypes();
    Engine::AssetDatabase::InitShipped();
    // The asset is loaded through the base DataProvider, and the cast yields null if it turns out
    // to hold another kind of data. The assertion below stops the test before that null is used.
    auto* provider = dynamic_cast<Core::StaticDataProvider<ItemStaticData>*>(
        &Core::AssetObjects::Load<Core::DataProvider>("Items/ItemStaticData"));
    ASSERT_NE(provider, nullptr);
    // Holds pointers into the provider's own list, so they stay valid only while that list is
    // unchanged. If a key appeared twice, the later entry would win.
    std::map<std::string, const ItemStaticData*> kinds;
    for (const ItemStaticData& kind : provider->data)
        kinds[kind.key] = &kind;
    ItemBalance balance;
    for (const char* key : Weapons) {
        SCOPED_TRACE(key);
        // This has to end the test when a key is absent: kinds[key] would insert a null pointer
        // for it, and the next line would dereference that.
        ASSERT_TRUE(kinds.count(key));
        EXPECT_EQ(kinds[key]->type, ItemType::Weapon);
        EXPECT_NE(kinds[key]->weaponType, WeaponType::None);
        EXPECT_GT(kinds[key]->cd, 0);
        EXPECT_GT(kinds[key]->range, 0);
    }
    for (const char* key : Apparel) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(kinds.count(key));
        EXPECT_NE(kinds[key]->type, ItemType::Weapon);
    }
    // Goes through every kind in the asset, listed above or not, and builds it at tier 6, level
    // 12. The key, tier and level must be in the record before Init, which derives the modifiers.
    // The finite check catches an overflow or a division by zero in any formula.
    for (const auto& [key, kind] : kinds) {
        SCOPED_TRACE(key);
        Inventory::ItemDataModel record;
        record.key->SetWithoutNotify(key);
        record.tier->SetWithoutNotify(6);
        record.level->SetWithoutNotify(12);
        ItemModel item;
        item.Init(record, *kind, balance);
        for (const auto& modifier : item.statModifiers)
            EXPECT_TRUE(std::isfinite(modifier->value)) << modifier->name;
    }
}

TEST(ItemAssets, TheShippedTimelineFeedsTheGunSmithAndTheLevelCosts) {
    Engine::AssetDatabase::InitShipped();
    const auto& timeline = Core::AssetObjects::Load<Simulation::SimulationData>("Simulation/SimulationData");
    const GunSmith::GunSmithBalance smith(timeline);
    ASSERT_EQ(smith.itemTokenAmounts.size(), 21u);
    for (int32_t level = 1; level <= 14; ++level)
        EXPECT_GT(smith.GetRequiredExp(level), 0) << level;

    Simulation::SimulationCache cache;
    // The cache must be filled and registered before the first GetCost, which takes its totals
    // from the context. The context is given only a pointer, so the cache has to live as long as
    // the loop below.
    cache.BuildCache(timeline);
    Core::GameContext ctx;
    ctx.Set<Simulation::SimulationCache>(&cache);
    ItemBalance balance;
    ItemArgsData args;
    args.tier = 3;
    double previous = 0;
    for (int32_t level = 1; level <= 150; ++level) {
        args.lvl = level;
        std::unique_ptr<GameResources::CostList> cost = balance.GetCost(ctx, args);
        // Entry 0 is sharpening stones and entry 1 is money. The value is copied out first because
        // the next line gives the list back to the pool.
        const double money = cost->data[1].value;
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
        EXPECT_TRUE(std::isfinite(money) && money > 0) << level;
        // Only level 100 may be cheaper than the level before it. The step into the second band at
        // level 40 gets no such allowance, and from 101 on prices are compared with the new band's
        // start.
        if (level != 100) {  // the third band starts afresh
            EXPECT_GE(money, previous) << level;
        }
        previous = money;
    }
}

// Data that is incomplete or holds an unknown name must be refused with an AssetError that carries
// the file name, so that a bad asset can be found from the message.
TEST(ItemAssets, AMissingRequiredFieldNamesTheFileAndTheField) {
    for (const char* json :
         {R"({"key": "X", "type": "Weapon", "weaponType": "Pistol"})",
          R"({"key": "X", "type": "Weapon", "cd": 1})", R"({"key": "X", "type": "Hat"})",
          R"({"key": "X", "type": "Body", "modifiers": [{"statType": "Nope", "amount": 1}]})"}) {
        SCOPED_TRACE(json);
        // Parsing stays outside the try, so only a refusal by Read can satisfy the test. The
        // document also has to outlive the call, since Read works on its root.
        const auto document = Engine::AssetDocument::Parse(json, "Items/Test.json");
        try {
            ItemStaticData::Read(document.Root());
            // Reached only when Read accepts the text, which is a failure for each of the four.
            ADD_FAILURE() << "read";
        } catch (const Engine::AssetError& error) {
            EXPECT_EQ(error.File(), "Items/Test.json");
        }
    }
    // The same text as the first in the loop, which already checks that it is refused. Here the
    // message itself matters: it has to name cd, the field left out.
    const auto document = Engine::AssetDocument::Parse(
        R"({"key": "X", "type": "Weapon", "weaponType": "Pistol"})", "Items/Test.json");
    try {
        ItemStaticData::Read(document.Root());
    } catch (const Engine::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("cd"), std::string::npos) << error.what();
    }
}

TEST(ItemAssets, TheBootedGamePublishesBothBalancesOverTheShippedTimeline) {
    Tests::GameHarness game;
    game.Boot();
    // The balances are published during start-up, so the game runs a few frames before they are
    // looked up.
    game.RunFrames(10);
    Core::GameContext* ctx = game.Host().Boot()->gameContext;
    ASSERT_NE(ctx, nullptr);
    const auto* smith = ctx->Find<GunSmith::GunSmithBalance>();
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->itemTokenAmounts.size(), 21u);
    EXPECT_GT(smith->GetRequiredExp(1), 5);
    EXPECT_EQ(smith->levelUpCosts.size(), 16u);
    EXPECT_EQ(smith->probabilities.size(), 20u);
    const ItemBalance* balance = ctx->Find<ItemBalance>();
    ASSERT_NE(balance, nullptr);
    EXPECT_GT(balance->UpgradeCost[15], balance->UpgradeCost[1]);
    // The district totals are built by the last start-up command: a tier-1 item's level 39 costs more
    // than the first level.
    ItemArgsData args;
    args.tier = 1;
    // Level 39 is the last of the first price band, where the growth has had the most steps to
    // show. A price above 10 means the curve was fitted to real totals.
    args.lvl = 39;
    std::unique_ptr<GameResources::CostList> cost = balance->GetCost(*ctx, args);
    EXPECT_GT(cost->data[1].value, 10);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}
