/*
 * Drives the weapon modification window inside a booted game. A test creates the modifications it
 * needs, opens the window on the first modification slot and presses buttons, then compares the
 * captured view with the inventory model, the slot and the modifications. Frames are run after
 * opening and after each press, so that the view has caught up before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/UI/Selectable.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/WeaponModPresenter.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Inventory {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::StatefulComponent;
using WeaponMods::WeaponModModel;
using Strings = std::vector<std::string>;

class WeaponModWindowTest : public ::testing::Test {
protected:
    // A second of game time passes before the context is read. The pointers are borrowed from the
    // booted game and are good only as long as it lives.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        players = ctx->Find<PlayerRepository>();
        inventory = ctx->Get<InventoryModel>();
        slot = players->model->weaponModSlotModels.front().get();
    }
    // Mods of the first slot's type, as their kinds allow.
    std::vector<std::string_view> KeysOfSlot() {
        // The slot keeps its type as a plain number, hence the cast. The keys are views into the
        // configs, not copies.
        std::vector<std::string_view> keys;
        for (const WeaponMods::WeaponModConfig& config : WeaponMods::WeaponModConfigs())
            if (static_cast<int32_t>(config.type) == slot->type)
                keys.push_back(config.key);
        return keys;
    }
    void Open() {
        // The slot is put into the inventory model before the window opens, so the window has a
        // slot to show from the start; the 30 frames let it settle.
        inventory->SetModType(*ctx, *slot, true);
        ui->Open(WeaponModPresenter::WindowKey);
        game.RunFrames(30);
    }
    StatefulComponent& Window() { return *ui->Get(WeaponModPresenter::WindowKey)->view->view; }
    // Press returns false for a button that cannot be pressed. The assertion then leaves this
    // helper only, not the test that called it.
    void Press(StatefulComponent& view, ButtonRole role) {
        ASSERT_TRUE(view.GetButton(role)->Button->Press());
        game.RunFrames(2);
    }
    // One line a grid cell: "-" empty, else the mod's level and "selected".
    Strings Grid() {
        Strings cells;
        const auto& instances = Window().GetContainer(StatefulUI::ContainerRole::Items)->container->instances;
        for (int32_t i = 0; i < instances.length; ++i) {
            // The last state tells whether the cell is selected, and the last two are searched for
            // Inactive, so a captured cell must have at least two states. A filled cell gives
            // "mod", whatever its level.
            const StatefulUI::ViewCapture c = StatefulUI::CaptureView(*instances.data[i].Get());
            const std::string last = c.state();
            std::string line =
                std::find(c.states.end() - 2, c.states.end(), "Inactive") != c.states.end() ? "-" : "mod";
            if (last == "Selected")
                line += " selected";
            cells.push_back(line);
        }
        return cells;
    }
    std::string PanelState() {
        return StatefulUI::CaptureView(*Window().GetInnerComponent(StatefulUI::InnerComponentRole::Item))
            .state();
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    PlayerRepository* players = nullptr;
    InventoryModel* inventory = nullptr;
    WeaponMods::WeaponModSlotModel* slot = nullptr;
};

TEST_F(WeaponModWindowTest, WithoutAModOfTheSlotsTypeNothingIsSelectedAndPressesAreIgnored) {
    Open();
    // The grid shows twelve cells even when there is nothing to put in them.
    EXPECT_EQ(Grid(), Strings(12, "-"));
    EXPECT_EQ(PanelState(), "Inactive");
    // The panel hides the buttons; a tap that reaches them anyway does nothing.
    EXPECT_FALSE(Window().GetButton(ButtonRole::Equip)->Button->Press());
    // Invoke bypasses the check that made Press return false, so the handlers really run while
    // selectedModModel is null.
    Window().GetButton(ButtonRole::Equip)->Button->onClick.Invoke();
    Window().GetButton(ButtonRole::Upgrade)->Button->onClick.Invoke();
    game.RunFrames(2);
    EXPECT_FALSE(slot->equipped);
    EXPECT_EQ(inventory->selectedModModel.Value(), nullptr);
}

TEST_F(WeaponModWindowTest, TheBestModIsSelectedFirstAndFittingAnotherReplacesIt) {
    const auto keys = KeysOfSlot();
    ASSERT_GE(keys.size(), 1u);
    // Same key and level, so only the rarity differs. The epic one is created second and must
    // still come first in the grid, which rules out plain creation order.
    WeaponModModel& common = players->CreateWeaponMod(keys[0], Rarity::Common, 1);
    WeaponModModel& epic = players->CreateWeaponMod(keys[0], Rarity::Epic, 1);
    Open();
    EXPECT_EQ(Grid(), (Strings{"mod selected", "mod", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(inventory->selectedModModel.Value(), &epic);
    EXPECT_EQ(PanelState(), "Active");

    Press(Window(), ButtonRole::Equip);
    EXPECT_TRUE(epic.equipped);
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Equipped");
    const auto& cells = Window().GetContainer(StatefulUI::ContainerRole::Items)->container->instances;
    // Index 1 is the only other filled cell, the common modification.
    Press(*cells.data[1].Get(), ButtonRole::ItemAction);
    EXPECT_EQ(inventory->selectedModModel.Value(), &common);
    EXPECT_EQ(Grid()[1], "mod selected");
    Press(Window(), ButtonRole::Equip);
    EXPECT_TRUE(common.equipped);
    EXPECT_FALSE(epic.equipped) << "one mod a slot: the fitted one came out";
    EXPECT_EQ(slot->modId, common.uid);

    // Far more than the upgrades should cost, so that the maximum level ends the loop below and
    // not an empty purse.
    GameResources::Add(GameResources::ResourcesRepository::Of(*ctx),
                       GameResources::ResourceData("HeistToken", 1e9));
    for (const char* resource : {"Money", "SharpeningStone"})
        GameResources::Add(GameResources::ResourcesRepository::Of(*ctx),
                           GameResources::ResourceData(resource, 1e9));
    // One press per pass. The loop also ends when an upgrade cannot be paid for, so the assertion
    // after it tells the two endings apart.
    while (!common.IsMaxLevel() && common.CanUpgrade(*ctx, false, false))
        Press(Window(), ButtonRole::Upgrade);
    ASSERT_TRUE(common.IsMaxLevel());
    const StatefulUI::ViewCapture maxed = StatefulUI::CaptureView(Window());
    // The maximum shows in two places: the window's level text and the cost text of the inner
    // panel.
    EXPECT_EQ(maxed.texts.at("Level"), "MAX");
    EXPECT_EQ(StatefulUI::CaptureView(*Window().GetInnerComponent(StatefulUI::InnerComponentRole::Item))
                  .texts.at("UpgradeCost"),
              "MAX");
}

}  // namespace
}  // namespace Orvane::Features::Inventory
