/*
 * Plays the gun smith through its model in a booted game: it is unlocked, levelled, rolled and
 * carried over midnight, and then shown by its windows. Tests hand out resources, call a Try
 * method and read the result from the smith's data, the player's resources and items, and the
 * analytics lines. A refused Try returns false and leaves the counts alone, so tests often try one
 * token or one item short first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Clock.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/GunSmith/Private/GunSmithPresenter.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemModel.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/OpenWindow.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features::GunSmith;
using Orvane::Features::GameResources::ResourceData;
using Orvane::Features::GameResources::ResourcesRepository;

namespace {

// Meant for costs of one entry. An empty cost gives -1, which no price here equals, and the list
// goes back to the pool either way.
double Tokens(std::unique_ptr<Features::GameResources::CostList> cost) {
    EXPECT_EQ(cost->length, 1);
    const double value = cost->length > 0 ? cost->data[0].value : -1.0;
    Core::ListPool<ResourceData>::Release(std::move(cost));
    return value;
}

// The gun smith of the booted city, bought open.
class GunSmithModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // Later clock sums count this second: it is why the day test starts from 09:00:01.
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        repository = ctx->Find<GunSmithRepository>();
        ASSERT_NE(repository, nullptr);
        smith = repository->model.get();
        ASSERT_NE(smith, nullptr);
        player = ctx->Find<Features::Inventory::PlayerModel>();
        ASSERT_NE(player, nullptr);
        smith->silent = true;
    }

    ResourcesRepository& Resources() { return ResourcesRepository::Of(*ctx); }
    double Held(const char* key) { return Resources().ModelOf(key).Amount(); }
    void Give(const char* key, double amount) {
        Features::GameResources::Add(Resources(), ResourceData(key, amount));
    }
    // Gives exactly the price, so Money is back at 0 afterwards, and leaves the smith at level 1
    // with no rolls made.
    void Unlock() {
        Give("Money", 25);
        smith->TryUnlock(*ctx, false);
        ASSERT_TRUE(smith->IsUnlocked());
    }
    // The gun store events of the analytics journal, as "action value".
    std::vector<std::string> GunStoreEvents() {
        // Parses each line as JSON, keeps the gun store's events and turns each parameter that is
        // not skipped below into one text. Strings are taken as they are and other values are
        // dumped, so the parameter TierUp with the value 1 becomes "TierUp 1".
        std::vector<std::string> events;
        for (const std::string& line : game.AnalyticsLines()) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("name", "") != "Gun Store")
                continue;
            for (const auto& [action, value] : event.at("parameters").items())
                if (action != "PlayTimeMinutes" && action != "DaySinceInstall" && action != "State")
                    events.push_back(action + " " +
                                     (value.is_string() ? value.get<std::string>() : value.dump()));
        }
        return events;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    GunSmithRepository* repository = nullptr;
    GunSmithModel* smith = nullptr;
    Features::Inventory::PlayerModel* player = nullptr;
};

TEST_F(GunSmithModelTest, UnlockingPaysAndLiftsTheSmithToTierOne) {
    EXPECT_EQ(smith->RollLevel(), 1) << "a new save starts at roll level 1";
    EXPECT_FALSE(smith->CanUnlock(*ctx, false)) << "without 25 Money";
    Unlock();
    EXPECT_EQ(smith->Level(), 1);
    EXPECT_EQ(Held("Money"), 0.0);
    // Cell i of the road map belongs to level i + 1: level 1 marks cell 0, and the rise to level 2
    // at the end marks cell 1.
    EXPECT_TRUE(smith->roadMapElements[0].added);
    EXPECT_FALSE(smith->roadMapElements[1].added);
    EXPECT_EQ(GunStoreEvents(), (std::vector<std::string>{"Unlocked ", "TierUp 1"}));

    // Level 1 asks for a bat and no wood; without the bat nothing happens.
    EXPECT_FALSE(smith->TryLevelUp(*ctx));
    Give("New_BaseballBat", 1);
    EXPECT_TRUE(smith->TryLevelUp(*ctx));
    EXPECT_EQ(smith->Level(), 2);
    EXPECT_EQ(Held("New_BaseballBat"), 0.0);
    EXPECT_TRUE(smith->roadMapElements[1].added);
}

TEST_F(GunSmithModelTest, TheFirstRollGivesCommonKnucklesAndTheBatchIsPricedRollByRoll) {
    Unlock();
    // District 0: roll i of the day costs 5 + i.
    EXPECT_EQ(Tokens(smith->GetRollCost(*ctx, 10)), 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14);
    // The ten prices add up to (5 + 14) * 10 / 2 = 95. A batch is paid whole or not at all, so 94
    // tokens buy no roll, not nine.
    Give("ItemToken", 94);
    EXPECT_FALSE(smith->TryRoll(*ctx, 10)) << "one token short of ten rolls";
    EXPECT_EQ(smith->data->rollCount->Value(), 0);
    Give("ItemToken", 1);
    const std::size_t before = player->itemModels.size();
    ASSERT_TRUE(smith->TryRoll(*ctx, 10));
    EXPECT_EQ(Held("ItemToken"), 0.0);
    ASSERT_EQ(player->itemModels.size(), before + 10);
    const Features::Items::ItemModel& first = *player->itemModels[before];
    EXPECT_EQ(first.Key(), "New_Knuckles");
    EXPECT_EQ(first.Tier(), 1) << "Common";
    EXPECT_EQ(smith->data->rollCount->Value(), 10);
    EXPECT_EQ(smith->data->rollCountPerDay->Value(), 10);
    EXPECT_EQ(Tokens(smith->GetRollCost(*ctx, 1)), 15);
    EXPECT_EQ(smith->data->rollTotalExp->Value(), 95) << "roll experience is the tokens spent";
}

TEST_F(GunSmithModelTest, ABatchPastTwoThresholdsRaisesTheRollLevelTwice) {
    Unlock();
    // The smith keeps the threshold of its current level itself, so 3 takes the place of what the
    // table would give for level 1. The thresholds after it come from the table as each level is
    // reached.
    smith->requiredExp.Value(3);  // a timeline with small totals: 3 for this level
    repository->balance->itemTokenAmounts.assign(21, 0);
    repository->balance->itemTokenAmounts[2] = 20;  // level 2 needs T[2] - T[1] = 20
    repository->balance->itemTokenAmounts[3] = 60;  // level 3 needs 40
    Give("ItemToken", 5 + 6 + 7 + 8);
    ASSERT_TRUE(smith->TryRoll(*ctx, 4));  // 26 exp: 3 to level 2, 20 to level 3, 3 left
    EXPECT_EQ(smith->RollLevel(), 3);
    EXPECT_EQ(smith->data->rollExp->Value(), 3);
    EXPECT_EQ(smith->requiredExp.Value(), 40);
    const std::vector<std::string> events = GunStoreEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelUp 2"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelUp 3"), 1);
    EXPECT_EQ(events.back(), "Roll 10 4") << "sent for any batch, with the rolls made";
}

TEST_F(GunSmithModelTest, RollsAtTheRollCapAddNoExperience) {
    Unlock();
    // rollStartRarity holds the roll level, so the cap is reached here without rolling up to it.
    smith->data->rollStartRarity->Value(smith->staticData->rollMaxLevel);
    Give("ItemToken", 5);
    ASSERT_TRUE(smith->TryRoll(*ctx, 1));
    EXPECT_EQ(smith->data->rollExp->Value(), 0);
    EXPECT_EQ(smith->RollLevel(), smith->staticData->rollMaxLevel);
}

// The day's count belongs to a whole date: a new day starts it afresh while the game runs, and a start on
// the same day of another year is another day.
TEST_F(GunSmithModelTest, TheDayCountFollowsTheWholeDateOfTheSmithsClock) {
    Unlock();
    // Two rolls cost 5 + 6 = 11, and the third is then priced at 5 + 2 = 7.
    Give("ItemToken", 11);
    ASSERT_TRUE(smith->TryRoll(*ctx, 2));
    EXPECT_EQ(Tokens(smith->GetRollCost(*ctx, 1)), 7);
    EXPECT_EQ(smith->remainingTime.Value(), 15 * 3600 - 1) << "from 09:00:01 UTC to midnight";

    // From 09:00:01 this jump of 53998 seconds lands on 23:59:59, and the next one of 2 passes
    // midnight. A frame runs after each so that the smith can act on the new time.
    game.AdvanceClocks(15 * 3600 - 2.0);  // 23:59:59: the same day
    game.RunFrames(1);
    EXPECT_EQ(smith->data->rollCountPerDay->Value(), 2);
    game.AdvanceClocks(2.0);
    game.RunFrames(1);
    EXPECT_EQ(smith->data->rollCountPerDay->Value(), 0) << "midnight passed while the game ran";
    EXPECT_EQ(Tokens(smith->GetRollCost(*ctx, 1)), 5);
    EXPECT_GT(smith->remainingTime.Value(), 23 * 3600);

    // A count above 0 and an old date are put in place by hand, so CheckDay has something to
    // clear; comparing the day of the year alone would leave the 4.
    smith->data->rollCountPerDay->Value(4);
    smith->data->lastStartupDate->Value(
        Engine::DateTime::FromCivil(2025, 3, 2).ticks);  // the same day of the year, a year before
    smith->CheckDay();
    EXPECT_EQ(smith->data->rollCountPerDay->Value(), 0);
}

TEST_F(GunSmithModelTest, WaresFollowTheUnlockedSlotsAndTheSmithLevel) {
    Unlock();
    // Locks the apparel slots that are open at the start, so that the first list of wares holds
    // weapons alone.
    for (const auto& slot : player->slotModels)
        if (slot->Type() != Features::Items::ItemType::Weapon && !slot->IsLocked())
            slot->data->unlocked->Value(false);
    std::vector<GunSmithWare> wares = smith->GetAvailableWares(*ctx);
    ASSERT_EQ(wares.size(), 16u) << "weapons only while every apparel slot is locked";
    EXPECT_TRUE(smith->unlockSlotsTypes.empty());
    EXPECT_EQ(wares[0].key, "New_Knuckles");
    EXPECT_TRUE(wares[0].unlockedByLevel);
    EXPECT_FALSE(wares[1].unlockedByLevel) << "the bat needs smith level 2";
    // At level 1 the bat is listed but locked; twenty draws give a locked ware many chances to
    // slip through.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(smith->GetRandomAvailableItemKey(*ctx), "New_Knuckles");

    Features::Inventory::ItemSlotModel* hat = player->GetSlot(Features::Items::ItemType::Helmet);
    ASSERT_NE(hat, nullptr);
    hat->data->unlocked->Value(true);
    wares = smith->GetAvailableWares(*ctx);
    ASSERT_GT(wares.size(), 16u);
    EXPECT_FALSE(wares[0].isWeapon);
    // Apparel comes before the 16 weapons, so the loop covers all but the last 16. Adding 16 to i
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 16 < wares.size(); ++i)
        EXPECT_TRUE(wares[i].key == "Hat" || wares[i].key == "Cap" || wares[i].key == "Helmet")
            << wares[i].key;
}

TEST_F(GunSmithModelTest, TheChancesWindowGetsThisRowAndTheNextBelowTheCap) {
    auto* window = UI::FindWindow<GunSmithPresenter>(*ctx);
    auto* chances = UI::FindWindow<Features::UI::ChancesPresenter>(*ctx);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(chances, nullptr);
    // The window is found but not opened, so its model is set by hand before OpenChances needs it.
    window->model = smith;
    smith->data->rollStartRarity->Value(2);
    window->OpenChances(*ctx);
    EXPECT_FALSE(chances->data.isMax);
    EXPECT_EQ(chances->data.level, 2);
    EXPECT_EQ(chances->data.nextLevel, 3);
    ASSERT_GE(chances->data.data.size(), 2u);
    EXPECT_EQ(chances->data.data[0].chance, 80.0f);
    EXPECT_EQ(chances->data.data[1].chance, 20.0f);
    ASSERT_TRUE(chances->data.nextLevelData.has_value());
    EXPECT_EQ((*chances->data.nextLevelData)[2].chance, 3.0f);

    // At the cap no next row exists, which is told in three ways: isMax, a next level of -1 and an
    // empty optional.
    smith->data->rollStartRarity->Value(smith->staticData->rollMaxLevel);
    window->OpenChances(*ctx);
    EXPECT_TRUE(chances->data.isMax);
    EXPECT_EQ(chances->data.nextLevel, -1);
    EXPECT_FALSE(chances->data.nextLevelData.has_value());
}

// The counter at its top tier: "MAX" and no upgrade; reached road-map cells half faded and Active, the
// others whole and Inactive; ten rolls priced red while only nine are paid for.
TEST_F(GunSmithModelTest, TheWindowShowsTheTopTierTheRoadMapAndUnaffordableRolls) {
    Unlock();
    // These nine prices add up to 81: enough for the next roll at 5, short of the 95 for ten. So
    // the price of ten is red and the single one is not.
    Give("ItemToken", 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13);
    GunSmithPresenter* window = UI::Open<GunSmithPresenter>(*ctx, smith);
    ASSERT_NE(window, nullptr);
    game.RunFrames(2);
    ASSERT_NE(window->view, nullptr);
    StatefulUI::StatefulComponent& view = *window->view->view;
    EXPECT_NE(view.GetText(StatefulUI::TextRole::RollCostTen)->Value().find("#FF6666"), std::string::npos)
        << view.GetText(StatefulUI::TextRole::RollCostTen)->Value();
    EXPECT_EQ(view.GetText(StatefulUI::TextRole::RollCost)->Value().find("#FF6666"), std::string::npos);
    // Invokes the click handler directly, so the batch has to be refused behind the button,
    // whatever the button looks like.
    view.GetButton(StatefulUI::ButtonRole::RollTen)->Button.Get()->onClick.Invoke();
    EXPECT_EQ(smith->data->rollCount->Value(), 0) << "ten rolls with tokens for nine do nothing";

    // Writing the level is enough to refresh the window: no frame runs between the change and the
    // checks.
    smith->data->level->Value(smith->staticData->maxLevel);
    EXPECT_EQ(view.GetText(StatefulUI::TextRole::UpgradeCost)->Value(), "MAX");
    EXPECT_FALSE(view.GetButton(StatefulUI::ButtonRole::Upgrade)->Button.Get()->interactable);
    smith->data->level->Value(3);
    EXPECT_EQ(view.GetText(StatefulUI::TextRole::Level)->Value(), "3 TIER");
    StatefulUI::ContainerReference* items = nullptr;
    ASSERT_TRUE(view.TryGetContainer(StatefulUI::ContainerRole::Items, items));
    ASSERT_EQ(items->container->instances.length, 16);
    // Cells 2 and 3 lie on the two sides of the edge: at level 3 the third cell, number 2, is
    // reached and number 3 is not.
    for (int32_t i : {2, 3}) {
        SCOPED_TRACE(i);
        StatefulUI::StatefulComponent& cell = *items->container->instances.data[i].Get();
        const bool reached = i < 3;
        ASSERT_FALSE(cell.StateHistory.empty());
        EXPECT_EQ(cell.StateHistory.back(), static_cast<int32_t>(reached ? StatefulUI::StateRole::Active
                                                                         : StatefulUI::StateRole::Inactive));
        Engine::GameObject* fade = cell.GetObject(StatefulUI::ObjectRole::FadeGroup)->Object.Get();
        EXPECT_FLOAT_EQ(fade->GetComponent<Engine::CanvasGroup>()->alpha, reached ? 0.5f : 1.0f);
    }
}

}  // namespace
