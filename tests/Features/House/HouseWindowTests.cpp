/*
 * Boots a whole game for each test, writes values straight into the booted house's data, and
 * checks what the house window, the chances helper and a HouseCore component make of them. Open
 * hands the model to the presenter, opens the window, lets frames run and returns a capture of the
 * texts, states and buttons. That capture is a value of its own, so a test that changes the house
 * closes the window and calls Open again to see the new tier.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Engine/Scene/GameObject.h"
#include "Features/House/HouseCore.h"
#include "Features/House/HouseRepository.h"
#include "Features/House/Private/HousePresenter.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::House {
namespace {

using Inventory::Rarity;
using StatefulUI::CaptureView;

// The house window over the booted city's house.
class HouseWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        house = ctx->Find<HouseRepository>()->model;
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // house without checking it.
        ASSERT_NE(house, nullptr);
    }

    StatefulUI::ViewCapture Open() {
        // The model goes to the presenter before the window opens, so the first drawing already
        // has a house to show.
        ui->Get<HousePresenter>(HousePresenter::WindowKey)->OpenWithParams(*house);
        ui->Open(HousePresenter::WindowKey);
        game.RunFrames(20);
        return CaptureView(*ui->Get(HousePresenter::WindowKey)->view->view);
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    HouseModel* house = nullptr;
};

TEST_F(HouseWindowTest, TheWindowShowsTheTierItsRewardsAndTheRoll) {
    house->data->isUnlocked->Value(true);
    house->data->level->SetWithoutNotify(1);
    house->data->rollExp->Value(3);
    StatefulUI::ViewCapture window = Open();
    EXPECT_EQ(window.state(), "Default");
    EXPECT_EQ(window.texts.at("Level"), "1 TIER");
    EXPECT_EQ(window.texts.at("Exp"), "3/25 EXP");
    EXPECT_EQ(window.texts.at("RollLevel"), "1 LVL");
    EXPECT_NE(window.texts.at("RollCostTen").find("ROLL X10\n"), std::string::npos) << window.texts.at("RollCostTen");
    EXPECT_FALSE(window.buttons.at("Upgrade")) << "no wood";
    // One entry per tier: at level 1 entry 0 is reached, while entry 1 belongs to tier 2 and
    // carries the lock.
    const auto& rewards = window.containers.at("Items");
    ASSERT_EQ(rewards.size(), 10u);
    EXPECT_EQ(rewards[0].state(), "Active");
    EXPECT_EQ(rewards[1].state(), "Inactive");
    EXPECT_EQ(rewards[1].texts.at("Level"), "<sprite=\"lock\" index=0>2 TIER");

    ui->Close(HousePresenter::WindowKey, *ctx);
    game.RunFrames(20);
    // Level 10 is the last of the ten tiers, so there is no further cost to show and the button
    // stays off.
    house->data->level->SetWithoutNotify(10);
    window = Open();
    EXPECT_EQ(window.state(), "Active");
    EXPECT_EQ(window.texts.at("UpgradeCost"), "MAX");
    EXPECT_FALSE(window.buttons.at("Upgrade"));
}

TEST_F(HouseWindowTest, TheChancesShownAreThoseOfTheRowTheRollUses) {
    house->data->rollLevel->Value(10);  // the roll level does not choose the row
    UI::ChancesData chances = ChancesOf(*house);
    // Nothing in this test has set the house level yet, and the row reported is still 1, not 0 and
    // not the roll level of 10.
    EXPECT_EQ(chances.level, 1) << "a house never renovated rolls as at level 1";
    ASSERT_EQ(chances.data.size(), 3u);
    EXPECT_EQ(chances.data[0].chance, 100.0f);
    ASSERT_TRUE(chances.nextLevelData.has_value());
    EXPECT_EQ((*chances.nextLevelData)[1].chance, 10.0f);

    house->data->level->SetWithoutNotify(10);
    chances = ChancesOf(*house);
    EXPECT_TRUE(chances.isMax);
    EXPECT_FALSE(chances.nextLevelData.has_value());
    EXPECT_EQ(chances.data[2].rarity, Rarity::Rare);
    EXPECT_FLOAT_EQ(chances.data[2].chance, 33.33f);
}

TEST_F(HouseWindowTest, AHouseCoreOpensTheWindowOfItsModelAndFollowsTheRenovation) {
    Engine::GameObject* object = Engine::GameObject::Create("House");
    HouseCore& core = *object->AddComponent<HouseCore>();
    // The model is set before Init, and IsLocked then follows isUnlocked without a second Init.
    core.SetModel(*house);
    core.Init(*ctx);
    EXPECT_TRUE(core.IsLocked());
    EXPECT_EQ(core.BuildingKey(), "House");
    house->data->isUnlocked->Value(true);
    EXPECT_FALSE(core.IsLocked());
    core.OnBuildingEnter(*ctx);
    game.RunFrames(20);
    bool open = false;
    // Compares presenter pointers, so some other open window cannot satisfy the check.
    for (const auto& [order, presenter] : ui->OpenWindows())
        open = open || presenter == ui->Get(HousePresenter::WindowKey);
    EXPECT_TRUE(open);
    core.OnBuildingExit(*ctx);
    Engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace Orvane::Features::House
