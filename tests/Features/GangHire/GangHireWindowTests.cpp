/*
 * Opens the hire window in a booted game and checks it as a player meets it: unit rows, affordable
 * and blocked buttons, queueing and cancelling. The fixture puts its own unit configs,
 * repositories and subsystem into the game's context, which is where the window finds them.
 * Presses go to live components fetched through Item, while the checks read snapshots from
 * Capture. A snapshot does not follow later changes, so a new one is taken after each round of
 * presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/GangHire/GangHireRepository.h"
#include "Features/GangHire/GangUnitsHireSubsystem.h"
#include "Features/GangHire/Private/GangUnitHirePresenter.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/CheatVariables.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"
#include "Support/MainSaveTree.h"
#include "Support/ViewCapture.h"

namespace Orvane::Features::GangHire {
namespace {

// The hire window in the booted city, over a hire of two units the game itself does not configure: a
// thug of 10 s for 50 money and a boss of 25 s for more money than the player has.
class GangHireWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        configs = {Unit("Thug", 10, 50, 120, 8), Unit("Boss", 25, 1e9, 900, 40)};
        for (GangUnitConfig& config : configs)
            Core::Add(ctx->GetKeyBin<GangUnitConfig*>(), Core::StringHash(config.key), &config);
        unitTree.Build(units, {});
        hireTree.Build(hire, {});
        units.Init(*ctx);
        hire.Init(*ctx);
        subsystem.OnAwake(*ctx);
        // With 100 money the player can pay for exactly two thugs at 50 each, as the test does,
        // but never for the boss.
        GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money").data->value->Value(100.0);
    }
    void TearDown() override {
        // The window is closed and given a few frames before the bins are emptied, so that it is
        // not left showing queue entries that are gone.
        ui->Close(GangUnitHirePresenter::WindowKey, *ctx);
        game.RunFrames(5);
        // These bins belong to the game's context but point at objects owned by the fixture. The
        // game is declared first and so outlives them, which is why the entries are cleared here.
        Core::Dispose(ctx->GetBin<GangHireQueueModel*>());
        Core::Dispose(ctx->GetKeyBin<GangUnitModel*>());
        Core::Dispose(ctx->GetKeyBin<GangUnitConfig*>());
    }

    static GangUnitConfig Unit(const char* key, int64_t seconds, double money, double hp, double damage) {
        GangUnitConfig config;
        config.key = key;
        config.productionTime = seconds;
        config.cost = {{"Money", money}};
        config.hp = hp;
        config.damage = damage;
        config.iconKey = "Money";
        return config;
    }
    StatefulUI::StatefulComponent& Window() { return *ui->Get(GangUnitHirePresenter::WindowKey)->view->view; }
    // Item `index` of the window's container of `role`.
    StatefulUI::StatefulComponent& Item(StatefulUI::ContainerRole role, int32_t index) {
        // The index counts the container's live instances in display order and must be below their
        // number. The lookup is repeated on each call, so it reflects the queue as it is now.
        StatefulUI::ContainerReference* held = nullptr;
        EXPECT_TRUE(Window().TryGetContainer(role, held));
        return *held->container->instances.data[index].Get();
    }
    // Frames, with the queue's subsystem (which the game leaves unstarted) run at the game's clock.
    StatefulUI::ViewCapture Capture() {
        // Frames run first, then the queue advances once, then the snapshot is taken, so it
        // already includes what that update changed.
        game.RunFrames(2);
        Core::UpdateVars vars;
        vars.totalSeconds = Game::CheatVariables::TotalSeconds();
        subsystem.OnUpdate(vars);
        return Tests::CaptureView(Window());
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    std::vector<GangUnitConfig> configs;
    Tests::MainSaveTree unitTree;
    Tests::MainSaveTree hireTree;
    GangUnitsRepository units;
    GangHireRepository hire;
    GangUnitsHireSubsystem subsystem;
};

TEST_F(GangHireWindowTest, TheWindowListsTheUnitsHiresWhatThePlayerCanPayAndCancelsAQueuedHire) {
    ui->Open(GangUnitHirePresenter::WindowKey);
    StatefulUI::ViewCapture window = Capture();
    const auto& rows = window.containers.at("Items");
    ASSERT_EQ(rows.size(), 2u);
    // The row text joins the unit's key with its hp and damage, here 120 and 8, printed without
    // decimals.
    EXPECT_EQ(rows[0].texts.at("Value"), "Thug HP: 120 DAMAGE: 8");
    EXPECT_EQ(rows[0].texts.at("Timer"), "10s");
    EXPECT_TRUE(rows[0].buttons.at("Add"));
    EXPECT_EQ(rows[1].texts.at("Timer"), "25s");
    EXPECT_FALSE(rows[1].buttons.at("Add")) << "the boss costs more than the player has";
    EXPECT_TRUE(window.containers.at("Queue").empty());

    ASSERT_TRUE(Tests::Press(Item(StatefulUI::ContainerRole::Items, 0), StatefulUI::ButtonRole::Add));
    ASSERT_TRUE(Tests::Press(Item(StatefulUI::ContainerRole::Items, 0), StatefulUI::ButtonRole::Add));
    game.RunFrames(1);
    window = Capture();
    const auto& queue = window.containers.at("Queue");
    ASSERT_EQ(queue.size(), 2u) << "each press queues one hire";
    EXPECT_EQ(queue[0].state(), "Active") << "the head of the queue is being hired";
    EXPECT_EQ(queue[1].state(), "Inactive");
    EXPECT_EQ(queue[0].texts.at("Value"), "10s");

    ASSERT_TRUE(Tests::Press(Item(StatefulUI::ContainerRole::Queue, 0), StatefulUI::ButtonRole::Cancel));
    // This assignment replaces the old snapshot. The references rows and queue pointed into
    // earlier contents and must not be used after it, so the checks below look the container up
    // again.
    window = Capture();
    ASSERT_EQ(window.containers.at("Queue").size(), 1u);
    EXPECT_EQ(window.containers.at("Queue")[0].state(), "Active") << "the next hire starts its clock";
    EXPECT_EQ(hire.data->queueData->values.length, 1) << "the saved queue follows";
}

}  // namespace
}  // namespace Orvane::Features::GangHire
