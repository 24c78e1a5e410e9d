/*
 * Runs the coffee shop inside a booted game: its saved levels, purchases, unlocking, building
 * bars, window, and the test letter that decides whether it is wired. The fixture boots a harness
 * and keeps raw pointers to the context, the repository and its model, so the harness must outlive
 * their use. Tests give Wood, call the model or press buttons, then read the result back from
 * resources, player stats, analytics lines and widgets. A derived fixture replaces the set-up with
 * two runs over one save directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Features/AB/ABModel.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Buildings/BuildingUnlockBar.h"
#include "Features/EliteTraining/CoffeeShopReward.h"
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/EliteTraining/Private/EliteTrainingCore.h"
#include "Features/EliteTraining/Private/EliteTrainingPresenter.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Location/LocationView.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::EliteTraining {
namespace {

using Core::StatModType;
using Core::StatType;

// The booted game on a fresh save (the test "WithCoffeeShop" on its designer letter "A"), or on the save
// of an earlier run in `dataDirectory`.
class CoffeeShopTest : public ::testing::Test {
protected:
    // Fills ctx, repository and shop, which the other helpers rely on, so it has to come first.
    // The fatal assertion leaves only this function; it does not by itself stop the SetUp that
    // called it.
    void Boot(Tests::GameHarness& harness) {
        harness.Boot();
        harness.RunFrames(10);
        ctx = harness.Host().Boot()->gameContext;
        repository = ctx->Find<EliteTrainingRepository>();
        ASSERT_NE(repository, nullptr);
        shop = repository->model.get();
    }
    void SetUp() override {
        game = std::make_unique<Tests::GameHarness>();
        Boot(*game);
    }

    EliteTrainingUpgradeModel& Upgrade(const char* key) { return *shop->Find(key); }
    GameResources::ResourcesRepository& Resources() { return GameResources::ResourcesRepository::Of(*ctx); }
    double Held(const char* key) { return Resources().ModelOf(key).Amount(); }
    void Give(const char* key, double amount) { GameResources::Add(Resources(), {key, amount}); }
    // Reads the live player model, so the value already includes the modifiers the shop has put on
    // the stat. The stats are keyed by the enum's integer value.
    double PlayerStat(StatType type) {
        Core::Stat* stat = nullptr;
        Core::TryGetValue(ctx->Find<Inventory::PlayerRepository>()->model->stats, static_cast<int32_t>(type),
                          stat);
        return stat->Value();
    }
    // The analytics events of that name sent so far, their parameters.
    std::vector<nlohmann::json> Events(Tests::GameHarness& harness, const char* name) {
        std::vector<nlohmann::json> found;
        for (const std::string& line : harness.AnalyticsLines()) {
            // Each analytics line is a JSON document of its own. Events without a name are passed
            // over, but a malformed line makes parse throw and fails the test.
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.contains("name") && event.at("name") == name)
                found.push_back(event.at("parameters"));
        }
        return found;
    }

    // Stays null in a fixture that boots a different harness, which is why Events has to be told
    // which harness to read.
    std::unique_ptr<Tests::GameHarness> game;
    Core::GameContext* ctx = nullptr;
    EliteTrainingRepository* repository = nullptr;
    EliteTrainingModel* shop = nullptr;
};

TEST_F(CoffeeShopTest, AFreshSaveHoldsNinetyUpgradesAtLevelZeroAndTheShopAvailableButLocked) {
    EXPECT_EQ(repository->data->upgradesData->values().Count(), 90);
    ASSERT_EQ(shop->upgradeModels.size(), 90u);
    for (const auto& upgrade : shop->upgradeModels)
        EXPECT_EQ(upgrade->Level(), 0) << upgrade->staticData->key;
    EXPECT_TRUE(shop->data->available->Value());
    EXPECT_FALSE(shop->IsUnlocked());

    // The table's irregular rows.
    struct Row {
        size_t index;
        const char* key;
        const char* currency;
        const char* businessIcon;
        StatType stat;
        StatModType mod;
    };
    // The index is the row's place in the upgrade table, so inserting or moving a row shifts these
    // cases. Key, currency and icon are separate strings that need not agree: "pizza_defense" is
    // paid in "Pizzas" and shows "Pizza", and "techsprings_regen" shows "Springs".
    for (const Row& r : {
             Row{0, "wood_damage", "Wood", "Wood", StatType::Damage, StatModType::PercentMult},
             Row{23, "chemicals_defense", "Chemicals", "Chemicals", StatType::Defense,
                 StatModType::PercentMult},
             Row{34, "pizza_defense", "Pizzas", "Pizza", StatType::Defense, StatModType::PercentMult},
             Row{35, "pizza_regen", "Pizzas", "Pizza", StatType::Regen, StatModType::PercentMult},
             Row{42, "logs_regen", "Logs", "Logs", StatType::Regen, StatModType::PercentAdd},
             Row{44, "logs_evasion", "Logs", "Logs", StatType::EvasionChance, StatModType::PercentAdd},
             Row{48, "applejuice_defence", "AppleJuice", "AppleJuice", StatType::Defense,
                 StatModType::PercentMult},
             Row{49, "applejuice_critchance", "AppleJuice", "AppleJuice", StatType::CritChance,
                 StatModType::Flat},
             Row{52, "techsprings_regen", "TechSprings", "Springs", StatType::Regen,
                 StatModType::PercentMult},
             Row{62, "concrete_defense", "Concrete", "Concrete", StatType::Defense, StatModType::PercentMult},
             Row{64, "concrete_critdamage", "Concrete", "Concrete", StatType::CritMult, StatModType::Flat},
             Row{88, "jewelry_defense", "Jewelry", "Jewelry", StatType::Defense, StatModType::PercentAdd},
             Row{89, "jewelry_attackspeed", "Jewelry", "Jewelry", StatType::AttackRate,
                 StatModType::PercentAdd},
         }) {
        const EliteTrainingUpgradeConfig& config = *shop->upgradeModels[r.index]->staticData;
        EXPECT_EQ(config.key, r.key) << r.index;
        EXPECT_EQ(config.currency, r.currency) << r.key;
        EXPECT_EQ(config.businessIcon, r.businessIcon) << r.key;
        EXPECT_EQ(config.statType, r.stat) << r.key;
        EXPECT_EQ(config.statModType, r.mod) << r.key;
    }
    // The name keeps the key's own spelling, with a C in DEFENCE, although most defense rows here
    // use an S.
    EXPECT_EQ(shop->upgradeModels[48]->staticData->name, "APPLEJUICE_DEFENCE");
}

TEST_F(CoffeeShopTest,
       APurchasePaysItsPriceRaisesTheStatAndTellsAnalyticsAndNothingHappensWhenShortOrAtTheTop) {
    EliteTrainingUpgradeModel& damage = Upgrade("wood_damage");
    const double before = PlayerStat(StatType::Damage);
    EXPECT_FALSE(damage.TryUpgrade(*ctx)) << "no Wood held";
    EXPECT_EQ(damage.Level(), 0);

    Give("Wood", 100.0);
    const std::unique_ptr<GameResources::CostList> price = damage.GetUpgradeCost();
    ASSERT_EQ(price->length, 1);
    EXPECT_EQ(price->data[0].key, "Wood");
    EXPECT_DOUBLE_EQ(price->data[0].value, 12.0);
    ASSERT_TRUE(damage.TryUpgrade(*ctx));
    EXPECT_EQ(damage.Level(), 1);
    EXPECT_DOUBLE_EQ(Held("Wood"), 100.0 - 12.0);
    // The stat is read from the running game, so this also proves that the purchase updated the
    // modifier and not just the saved level.
    EXPECT_NEAR(PlayerStat(StatType::Damage), before * 1.01, 1e-9) << "a PercentMult level of 1%";
    const std::vector<nlohmann::json> events = Events(*game, "Coffee");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("wood_damage"), "1");

    // Levels set past the top count as the top: neither buyable nor bought, whatever is held.
    std::vector<SimulationEliteTrainingData> levels(90);
    // Index 0 is wood_damage. 52 is two above the top of 50, and it is kept as it is rather than
    // cut back to 50.
    levels[0].level = 52;
    repository->Set(levels);
    Give("Wood", 1e9);
    EXPECT_TRUE(damage.IsMaxLevel());
    EXPECT_FALSE(damage.CanUpgrade(*ctx));
    EXPECT_FALSE(damage.TryUpgrade(*ctx));
    EXPECT_EQ(damage.Level(), 52);
    // Levels add up inside one modifier: 52 levels of 1% give 1.52, not 1.01^52, which is about
    // 1.68. The 1% from the earlier purchase is replaced, not multiplied in again.
    EXPECT_NEAR(PlayerStat(StatType::Damage), before * 1.52, 1e-9) << "Set refreshed the modifier";
    // Set wants exactly one entry per upgrade. A list of 89 is refused before any level changes,
    // as the next line confirms.
    EXPECT_THROW(repository->Set(std::vector<SimulationEliteTrainingData>(89)), std::invalid_argument);
    EXPECT_EQ(damage.Level(), 52);
}

TEST_F(CoffeeShopTest, FiveWoodOpenTheShopOnceAndItsBuildingDressesAsOpen) {
    auto& bin = ctx->GetBin<EliteTrainingCore*>();
    ASSERT_EQ(bin.elems.length, 1) << "wired on the designer letter";
    EliteTrainingCore& core = *bin.elems.data[0];
    // The same object must also be listed under its base type, because the bin of
    // EliteTrainingCore pointers and the bin of BuildingCore pointers are separate.
    EXPECT_EQ(Core::IndexOf(ctx->GetBin<Buildings::BuildingCore*>(),
                            static_cast<Buildings::BuildingCore*>(&core)) >= 0,
              true);
    ASSERT_FALSE(core.turnOn.empty());
    EXPECT_FALSE(core.turnOn[0]->activeSelf());

    // The price is 5 Wood. A try with 4 must take nothing, so that one more Wood completes the
    // price and leaves exactly 0.
    Give("Wood", 4.0);
    shop->TryUnlock(*ctx, false);
    EXPECT_FALSE(shop->IsUnlocked());
    EXPECT_DOUBLE_EQ(Held("Wood"), 4.0);
    Give("Wood", 1.0);
    shop->TryUnlock(*ctx, false);
    EXPECT_TRUE(shop->IsUnlocked());
    EXPECT_DOUBLE_EQ(Held("Wood"), 0.0);
    EXPECT_TRUE(core.turnOn[0]->activeSelf());
    EXPECT_FALSE(core.turnOff[0]->activeSelf());
    const std::vector<nlohmann::json> events = Events(*game, "Coffee");
    // A single event after two tries shows that the failed one reported nothing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].contains("Unlocked"));
}

TEST_F(CoffeeShopTest, TheUnlockBarShowsOnScreenWhileLockedAndGoesAtTheUnlockThenTheCoffeeBarOpensTheWindow) {
    EliteTrainingCore& core = *ctx->GetBin<EliteTrainingCore*>().elems.data[0];
    auto& bars = ctx->GetBin<UI::IWorldCanvasElement*>();
    core.OnScreen(*ctx);
    ASSERT_NE(core.unlockBar, nullptr);
    EXPECT_EQ(core.unlockBar->textKey, "COFFEE_UNLOCK");
    // The bar has to be in the world canvas bin as well as on the building; IndexOf gives a
    // negative number when it is absent.
    EXPECT_GE(Core::IndexOf(bars, static_cast<UI::IWorldCanvasElement*>(core.unlockBar)), 0);
    core.OffScreen(*ctx);
    EXPECT_EQ(core.unlockBar, nullptr);
    // Going off screen dropped the first bar, so a second entry has to make one again before it
    // can be pressed.
    core.OnScreen(*ctx);
    ASSERT_NE(core.unlockBar, nullptr);

    Give("Wood", 5.0);
    // The press goes through the whole purchase: it pays the 5 Wood, unlocks the shop and clears
    // core.unlockBar, so the pointer must not be used after this line.
    ASSERT_TRUE(core.unlockBar->btn->Press());
    EXPECT_TRUE(shop->IsUnlocked());
    EXPECT_EQ(core.unlockBar, nullptr) << "gone at the unlock";
    core.OnScreen(*ctx);
    EXPECT_EQ(core.unlockBar, nullptr) << "an open shop shows none";

    // The action zone has its own bar, separate from the unlock bar: entering makes it and leaving
    // clears it, whether or not the window was opened from it.
    core.OnActionZoneEnter(*ctx);
    ASSERT_NE(core.buildingBar, nullptr);
    EXPECT_EQ(core.buildingBar->locKey, "COFFEE");
    ASSERT_TRUE(core.buildingBar->btn->Press());
    auto* ui = ctx->Find<UI::UIModule>();
    EXPECT_TRUE(ui->Get(EliteTrainingPresenter::WindowKey)->Opened);
    core.OnActionZoneExit(*ctx);
    EXPECT_EQ(core.buildingBar, nullptr);
}

TEST_F(CoffeeShopTest, EachOpeningBindsOnlyItsOwnRowsAndARowsButtonBuysItsUpgrade) {
    std::vector<SimulationEliteTrainingData> levels(90);
    // These are the table indices of wood_damage, apple_health and jewelry_attackspeed, one each
    // from the start, near the start and the end, so sorting has to move the first two.
    for (const size_t top : {0u, 5u, 89u})
        levels[top].level = 50;
    repository->Set(levels);
    auto* ui = ctx->Find<UI::UIModule>();
    auto* presenter = ui->Get<EliteTrainingPresenter>(EliteTrainingPresenter::WindowKey);
    ASSERT_NE(presenter, nullptr);
    // Three full cycles come before the opening under test. Bindings that outlived a close would
    // pile up, to 360 instead of 90 by the fourth opening.
    for (int opening = 0; opening < 3; ++opening) {
        ui->Open(EliteTrainingPresenter::WindowKey);
        game->RunFrames(30);
        ui->Close(EliteTrainingPresenter::WindowKey, *ctx);
        game->RunFrames(30);
    }
    ui->Open(EliteTrainingPresenter::WindowKey);
    game->RunFrames(30);
    StatefulUI::ContainerReference* stats =
        presenter->view->view->GetContainer(StatefulUI::ContainerRole::Stats);
    ASSERT_EQ(stats->container->instances.length, 90);
    // Given while the window is open, so the first row has to become affordable without another
    // opening.
    Give("Wood", 100.0);
    // One binding per shown row, of the shown rows only.
    ASSERT_EQ(presenter->statBindings.size(), 90u);
    std::set<StatefulUI::StatefulComponent*> shown;
    for (int32_t i = 0; i < stats->container->instances.length; ++i)
        shown.insert(stats->container->instances.data[i].Get());
    for (const auto& [row, upgrade] : presenter->statBindings)
        EXPECT_EQ(shown.count(row), 1u) << upgrade->staticData->key;

    // Below the top first, in table order; the three at the top last, with "MAX" and no purchase.
    StatefulUI::StatefulComponent& first = *stats->container->instances.data[0].Get();
    // wood_damage would be first in table order, but it is at the top level and has sunk to 87,
    // the first of the last three places.
    EXPECT_EQ(presenter->statBindings[0].second->staticData->key, "wood_health");
    for (const auto& [index, key] :
         {std::pair{87, "wood_damage"}, {88, "apple_health"}, {89, "jewelry_attackspeed"}}) {
        EXPECT_EQ(presenter->statBindings[index].second->staticData->key, key);
        StatefulUI::StatefulComponent& row = *presenter->statBindings[index].first;
        EXPECT_EQ(row.GetText(StatefulUI::TextRole::UpgradeCost)->Value(), "MAX");
        // A row at the top has no next value to offer, so its value text must carry no green part.
        EXPECT_EQ(std::string(row.GetText(StatefulUI::TextRole::Value)->Value()).find("green"),
                  std::string::npos);
        EXPECT_FALSE(row.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->interactable);
    }

    // wood_health costs 9 Wood: the row's button buys it and the payment re-prints the row.
    ASSERT_TRUE(first.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->interactable);
    ASSERT_TRUE(first.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->Press());
    EXPECT_EQ(Upgrade("wood_health").Level(), 1);
    // The neighbouring row must be untouched. A press that also reached another row's upgrade
    // would raise a second level or leave less than 91 Wood.
    EXPECT_EQ(Upgrade("wood_regen").Level(), 0);
    EXPECT_DOUBLE_EQ(Held("Wood"), 91.0);
    EXPECT_EQ(first.GetText(StatefulUI::TextRole::Level)->Value(), "LEVEL\n1/50");
}

TEST(CoffeeShopWiringTest, OnlyAnExistingTestOnAnotherLetterThanBWiresTheShop) {
    EXPECT_FALSE(CoffeeShopWired(nullptr));
    struct Case {
        const char* tests;  // "" for none
        bool wired;
    };
    // "C" counts as wired because only "B" switches the shop off; a newly added letter would
    // therefore get the shop too.
    for (const Case c : {Case{"", false}, Case{"A", true}, Case{"B", false}, Case{"C", true}}) {
        Core::GameContext ctx;
        AB::ABData data;
        AB::ABConfig config;
        // The case without the test still lists another one, so the answer must come from looking
        // up the name and not from finding any test at all.
        if (*c.tests != '\0')
            config.abTestConfigs.push_back({"WithCoffeeShop", c.tests});
        else
            config.abTestConfigs.push_back({"WithMansion", "A"});
        AB::ABModel model(ctx);
        model.Init(data, config);
        EXPECT_EQ(CoffeeShopWired(&model), c.wired) << "variant '" << c.tests << "'";
    }
}

// A player assigned "B" in an earlier run: the save still loads and buys, but no building is wired, no
// stat moves and the reward only makes the shop available.
class CoffeeShopLetterBTest : public CoffeeShopTest {
protected:
    void SetUp() override {
        {
            // The inner scope ends the first run before the second harness opens the same
            // directory.
            Tests::GameHarness first(directory.Path().string());
            // The temporary stream closes at the end of this statement, so the file is complete
            // before Boot can read it.
            std::ofstream(first.DataFile("remote-config.json")) << R"({"WithCoffeeShop": "B"})";
            first.Boot();
            first.AdvanceSeconds(1.0);  // the remote letters arrive
            // The second run depends on this save, so a failed write stops the set-up here.
            ASSERT_TRUE(first.SaveAndWait());
        }
        next = std::make_unique<Tests::GameHarness>(directory.Path().string());
        Boot(*next);
    }

    // Declared before the harness so that it is destroyed after it; the directory must still exist
    // while the game shuts down.
    Tests::TempDirectory directory;
    std::unique_ptr<Tests::GameHarness> next;
};

TEST_F(CoffeeShopLetterBTest, TheShopIsNotWiredItsLevelsMoveNoStatAndItsRewardOnlyMakesItAvailable) {
    ASSERT_EQ(ctx->Find<AB::ABModel>()->GetVariant("WithCoffeeShop"), "B");
    EXPECT_EQ(ctx->GetBin<EliteTrainingCore*>().elems.length, 0);
    const double damage = PlayerStat(StatType::Damage);
    Give("Wood", 100.0);
    ASSERT_TRUE(Upgrade("wood_damage").TryUpgrade(*ctx));
    // Compared exactly: the level was bought and paid for, yet no modifier may have touched the
    // stat.
    EXPECT_EQ(PlayerStat(StatType::Damage), damage);

    // The flag is cleared first, since it may already be true and the check after Apply would then
    // prove nothing.
    shop->data->available->SetWithoutNotify(false);
    CoffeeShopReward reward;
    reward.Construct(*ctx);
    EXPECT_EQ(reward.Icon(), "coffee_icon");
    reward.Apply(*ctx);
    EXPECT_TRUE(shop->data->available->Value());
}

}  // namespace
}  // namespace Orvane::Features::EliteTraining
