/*
 * Drives the small UI windows through their buttons and checks both the view and the game state
 * behind it. SmallWindowsTest swaps its own player, items and inventory into a booted game, opens
 * a window with prepared data, captures what it shows, clicks, then reads balances, ownership and
 * the queued rewards. ClosingWindowsTest needs none of that and runs windows on a bare stage. In
 * the first fixture the data has to be set on the presenter before the window opens, and the
 * context holds pointers to fixture members that are unset again in TearDown.
 */
#include "Features/UI/SmallWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/UI/BootedUI.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/StyleConfigs.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"
#include "Support/ViewCapture.h"
#include "Support/WindowStage.h"

namespace Orvane::Features::UI {
namespace {

using GameResources::ResourceData;
using Inventory::Rarity;
using StatefulUI::ButtonRole;

// The booted game with a player of its own whose items are priced 10 Money and 1 Hard per level.
class SmallWindowsTest : public Tests::BootedUI {
protected:
    void SetUp() override {
        Tests::BootedUI::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // lines below would go on with a game that did not boot.
        if (HasFatalFailure())
            return;
        // The repository and the context receive addresses of fixture members, which stay owned by
        // the fixture. TearDown has to unset the same three before the members are destroyed.
        players.model = &player;
        ctx->Set<Inventory::PlayerRepository>(&players);
        ctx->Set<Inventory::PlayerModel>(&player);
        ctx->Set<Inventory::InventoryModel>(&inventory);
    }
    void TearDown() override {
        // The windows are closed while the player and inventory are still in the context. Closing
        // does not depend on which test ran: a window that is not open may be closed too, as the
        // chances test does on its first pass.
        ui->Close(RecyclePresenter::WindowKey, *ctx);
        ui->Close(ChancesPresenter::WindowKey, *ctx);
        ui->Close(WastedPresenter::WindowKey, *ctx);
        // Tests count the entries of the rewards bin, expecting exactly one or none, so whatever a
        // click queued is disposed of here.
        Core::Dispose(ctx->GetBin<RewardsProcess>());
        Core::Dispose(ctx->GetBin<RewardProcess>());
        ctx->Unset<Inventory::PlayerRepository>(&players);
        ctx->Unset<Inventory::PlayerModel>(&player);
        ctx->Unset<Inventory::InventoryModel>(&inventory);
    }

    // Adds an item to the player and returns a reference to it. The reference survives later
    // calls, because the vector holds unique_ptrs and its growth moves the pointers, not the
    // items. It dangles once recycling has removed the item, so tests ask Owns by uid before they
    // read an item that might be gone.
    Items::ItemModel& Item(std::string uid, int32_t level, bool equipped = false) {
        auto& item = *player.itemModels.emplace_back(std::make_unique<Items::ItemModel>());
        item.uid = std::move(uid);
        item.equipped = equipped;
        item.cost.level = level;
        item.cost.maxLevel = 10;
        // Nine prices cover the steps from level 1 to the maximum of 10. An item at level n has
        // paid for n - 1 of them: level 3 has cost 20 Money and 2 Hard.
        for (int32_t i = 0; i < 9; ++i) {
            GameResources::CostList& price = item.upgradeCosts.emplace_back();
            Core::Add(price, ResourceData("Money", 10.0));
            Core::Add(price, ResourceData("Hard", 1.0));
        }
        return item;
    }
    bool Owns(const std::string& uid) const {
        for (const auto& item : player.itemModels)
            if (item->uid == uid)
                return true;
        return false;
    }
    // Passes the items to the presenter first and opens the window second, so that the view is
    // filled from them. With destroyAfter true a click on Recycle removes the upgraded items that
    // are not equipped; with false it resets the level and keeps the item.
    StatefulUI::StatefulComponent& OpenRecycle(std::vector<Items::ItemModel*> items, bool destroyAfter) {
        auto* presenter = ui->Get<RecyclePresenter>(RecyclePresenter::WindowKey);
        presenter->SetData(std::move(items), destroyAfter);
        ui->Open(RecyclePresenter::WindowKey, *ctx);
        return *presenter->view->view;
    }
    // Invokes the click event directly, without asking whether the tap was accepted, which is what
    // Press reports in ClosingWindowsTest.
    static void Click(StatefulUI::StatefulComponent& view, ButtonRole role) {
        StatefulUISupport::GetButton(view, role)->Button->onClick.Invoke();
    }
    // Balances come from the booted game, so tests take a reading before the click and compare the
    // difference, not a fixed total.
    double Held(const char* key) const {
        return GameResources::ResourcesRepository::Of(*ctx).ModelOf(key).Amount();
    }
    // The resource rewards of the one queued rewards window, as "key amount".
    std::vector<std::string> QueuedRewards() {
        std::vector<std::string> shown;
        auto& queued = ctx->GetBin<RewardsProcess>().elems;
        // A fatal ASSERT cannot be used in a function that returns a value. The check is therefore
        // non-fatal, and the if below keeps data[0] from being read when the bin is empty.
        EXPECT_EQ(queued.length, 1);
        if (queued.length == 1)
            for (int32_t i = 0; i < queued.data[0].rewards->length; ++i) {
                const GameReward::Reward& reward = queued.data[0].rewards->data[i];
                // The cast to an integer drops the decimals that to_string would print for a
                // double: "Money 30" instead of "Money 30.000000".
                shown.push_back(reward->Key() + " " + std::to_string(static_cast<int32_t>(reward->Amount())));
            }
        return shown;
    }

    Inventory::PlayerModel player;
    Inventory::PlayerRepository players;
    Inventory::InventoryModel inventory;
};

TEST_F(SmallWindowsTest, RecyclingRefundsTheUpgradedItemsSummedPerResourceAndRemovesThem) {
    Items::ItemModel& a = Item("a", 3);
    Items::ItemModel& b = Item("b", 2);
    Items::ItemModel& fresh = Item("fresh", 1);
    a.inTrash = b.inTrash = fresh.inTrash = true;
    // The same three items are marked as trash and listed for recycling, so the test can see both
    // marks cleared after the click, including on the item that stays.
    inventory.itemsToRecycle = {&a, &b, &fresh};
    const double money = Held("Money");
    const double hard = Held("Hard");

    // Level 3 refunds two steps and level 2 one step, while level 1 has none: 20 + 10 = 30 Money
    // and 2 + 1 = 3 Hard. The window adds these up per resource, giving two rows and not one row
    // per item.
    StatefulUI::StatefulComponent& view = OpenRecycle({&a, &b, &fresh}, true);
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    ASSERT_EQ(shown.containers.at("Resources").size(), 2u);
    EXPECT_EQ(shown.containers.at("Resources")[0].texts.at("Amount"), "x30");
    EXPECT_EQ(shown.containers.at("Resources")[1].texts.at("Amount"), "x3");
    EXPECT_EQ(shown.states, (std::vector<std::string>{"Active", "Visible"}));

    // The update value is a bool that flips as a signal, so what matters is that it differs
    // afterwards, not which value it has.
    const bool updated = inventory.update.Value();
    // From here on a and b may no longer be touched, since their items are destroyed with their
    // entries in the player's list. The checks below go by uid, and fresh is still owned.
    Click(view, ButtonRole::Recycle);
    EXPECT_EQ(QueuedRewards(), (std::vector<std::string>{"Money 30", "Hard 3"}));
    EXPECT_DOUBLE_EQ(Held("Money"), money + 30.0);
    EXPECT_DOUBLE_EQ(Held("Hard"), hard + 3.0);
    EXPECT_FALSE(Owns("a"));
    EXPECT_FALSE(Owns("b"));
    // A level-1 item brings nothing back and is not recycled with the others.
    EXPECT_TRUE(Owns("fresh"));
    EXPECT_TRUE(inventory.itemsToRecycle.empty());
    EXPECT_FALSE(fresh.inTrash);
    EXPECT_NE(inventory.update.Value(), updated);
    EXPECT_FALSE(ui->Get<RecyclePresenter>(RecyclePresenter::WindowKey)->Opened);
}

// The worn item has three paid steps, but being equipped it is left out when items are to be
// destroyed. The refund is the single step of the level-2 spare: 10 Money and 1 Hard.
TEST_F(SmallWindowsTest, AnEquippedItemIsNeitherRefundedNorRemoved) {
    Items::ItemModel& worn = Item("worn", 4, true);
    Items::ItemModel& spare = Item("spare", 2);
    const double money = Held("Money");
    StatefulUI::StatefulComponent& view = OpenRecycle({&worn, &spare}, true);
    Click(view, ButtonRole::Recycle);
    EXPECT_EQ(QueuedRewards(), (std::vector<std::string>{"Money 10", "Hard 1"}));
    EXPECT_DOUBLE_EQ(Held("Money"), money + 10.0);
    // Fatal on purpose: if the item had been removed, worn would dangle and reading its level
    // would be undefined.
    ASSERT_TRUE(Owns("worn"));
    EXPECT_EQ(worn.Level(), 4);
    EXPECT_FALSE(Owns("spare"));
}

TEST_F(SmallWindowsTest, ResettingRefundsAndKeepsTheItemEvenWhenEquipped) {
    Items::ItemModel& worn = Item("worn", 3, true);
    // With destroyAfter false, being equipped does not exclude the item. Level 3 gives back two
    // steps, 20 Money and 2 Hard, and the item drops to level 1, matching what was refunded. The
    // view also shows the state Recycle where the destroying variant shows Active.
    StatefulUI::StatefulComponent& view = OpenRecycle({&worn}, false);
    EXPECT_EQ(StatefulUI::CaptureView(view).states, (std::vector<std::string>{"Recycle", "Visible"}));
    Click(view, ButtonRole::Recycle);
    EXPECT_EQ(QueuedRewards(), (std::vector<std::string>{"Money 20", "Hard 2"}));
    ASSERT_TRUE(Owns("worn"));
    EXPECT_EQ(worn.Level(), 1);
}

TEST_F(SmallWindowsTest, NothingToRefundHidesTheListAndQueuesNoWindow) {
    // At level 1 no step has been paid, so there is no resource to list. The click must then leave
    // the rewards bin empty and the item in place, though destroyAfter is true.
    Items::ItemModel& fresh = Item("fresh", 1);
    StatefulUI::StatefulComponent& view = OpenRecycle({&fresh}, true);
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    EXPECT_EQ(shown.state(), "Invisible");
    EXPECT_TRUE(shown.containers.at("Resources").empty());
    Click(view, ButtonRole::Recycle);
    EXPECT_EQ(ctx->GetBin<RewardsProcess>().elems.length, 0);
    EXPECT_TRUE(Owns("fresh"));
}

TEST_F(SmallWindowsTest, ChancesShowLevelsRowsAndTheNextLevelColumn) {
    auto* presenter = ui->Get<ChancesPresenter>(ChancesPresenter::WindowKey);
    const std::vector<ProbabilityData> now{{Rarity::Common, 70.0f}, {Rarity::Rare, 30.0f}};
    const struct {
        bool isMax;
        int32_t level;
        int32_t nextLevel;
        bool withNext;
        const char* nextLevelText;  // nullptr: hidden
        // The three cases separate the header from the column. Normal: both are shown. Maximum
        // level: the NextLevel text is hidden, but the column stays with an empty value, even
        // though next-level data was given. No next-level data: both are hidden, although the
        // level is not the maximum. So nullptr expects a hidden text and "" a visible, empty one.
        const char* nextValue;      // nullptr: hidden
    } cases[] = {
        {false, 2, 3, true, "3 LVL", "<color=#28E978>60%</color>"},
        {true, 5, -1, true, nullptr, ""},
        {false, 1, 0, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        ChancesData data;
        data.isMax = c.isMax;
        data.level = c.level;
        data.nextLevel = c.nextLevel;
        data.data = now;
        if (c.withNext)
            data.nextLevelData = std::vector<ProbabilityData>{{Rarity::Common, 60.0f}, {Rarity::Rare, 40.0f}};
        // Closes the window left from the previous case, so that the new data is shown by a fresh
        // opening. On the first pass there is nothing to close.
        ui->Close(ChancesPresenter::WindowKey, *ctx);
        presenter->SetData(data);
        ui->Open(ChancesPresenter::WindowKey, *ctx);
        StatefulUI::StatefulComponent& view = *presenter->view->view;
        const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
        EXPECT_EQ(shown.texts.at("Level"), std::to_string(c.level) + " LVL");
        EXPECT_EQ(shown.hidden.contains("text NextLevel"), c.nextLevelText == nullptr) << c.level;
        if (c.nextLevelText != nullptr) {
            EXPECT_EQ(shown.texts.at("NextLevel"), c.nextLevelText);
        }
        const auto& rows = shown.containers.at("Items");
        // Fatal, because the lines below index both rows.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].texts.at("Value"), "70%");
        EXPECT_EQ(rows[1].texts.at("Value"), "30%");
        EXPECT_EQ(rows[0].hidden.contains("text NextValue"), c.nextValue == nullptr) << c.level;
        // The UpgradeCost text follows the NextValue text: they are shown or hidden together.
        EXPECT_EQ(rows[0].hidden.contains("text UpgradeCost"), c.nextValue == nullptr) << c.level;
        if (c.nextValue != nullptr) {
            EXPECT_EQ(rows[0].texts.at("NextValue"), c.nextValue) << c.level;
        }
    }
    // Rows alternate their background and take the rarity's colour in the icon.
    StatefulUI::StatefulComponent& view = *presenter->view->view;
    // The window of the last case is still open, so its rows can be examined here. Instance 0 is
    // the Common row with its background enabled; instance 1 is the Rare row with it disabled, and
    // its icon is compared with the colour configured for Rare.
    auto* container = view.GetContainer(StatefulUI::ContainerRole::Items)->container;
    StatefulUI::StatefulComponent& odd = *container->instances.data[1].Get();
    StatefulUI::StatefulComponent& even = *container->instances.data[0].Get();
    EXPECT_TRUE(StatefulUISupport::GetImage(even, StatefulUI::ImageRole::Background)->Image->enabled());
    EXPECT_FALSE(StatefulUISupport::GetImage(odd, StatefulUI::ImageRole::Background)->Image->enabled());
    const auto* rarities = ctx->Find<RaritiesConfig>();
    ASSERT_NE(rarities, nullptr);
    EXPECT_EQ(StatefulUISupport::GetImage(odd, StatefulUI::ImageRole::Icon)->Image->color,
              rarities->at(Rarity::Rare).color);
}

// The small windows that only close are tested on the window manager alone, without the game.
class ClosingWindowsTest : public Orvane::Tests::WindowStage {};

TEST_F(ClosingWindowsTest, TheWastedTheCloseScreenAndTheReturnResourcesWindowCloseOnTheirButtons) {
    auto& wasted = Declare<WastedPresenter>(&BuildWastedWindow);
    Declare<CloseScreenPresenter>(&BuildCloseScreenWindow);
    Declare<ReturnResourcesPresenter>(&BuildReturnResourcesWindow);
    ASSERT_NE(Open<WastedPresenter>(ctx), nullptr);
    EXPECT_TRUE(Orvane::Tests::Press(*wasted.view->view, ButtonRole::ItemAction));
    EXPECT_FALSE(wasted.Opened);
    // Closing clears Opened at once while the view is still there to be pressed, so the second
    // press must be refused and not run the close again.
    EXPECT_FALSE(Orvane::Tests::Press(*wasted.view->view, ButtonRole::ItemAction))
        << "the fading window takes no second tap";

    // ReturnResourcesPresenter appears twice because either of its two buttons has to close it,
    // and one opening can test just one of them.
    const struct {
        const char* key;
        ButtonRole button;
    } cases[] = {{CloseScreenPresenter::WindowKey, ButtonRole::Continue},
                 {ReturnResourcesPresenter::WindowKey, ButtonRole::Recycle},
                 {ReturnResourcesPresenter::WindowKey, ButtonRole::Close}};
    for (const auto& c : cases) {
        module.Open(c.key, ctx);
        BasePresenter* presenter = module.Get(c.key);
        ASSERT_TRUE(presenter->Opened) << c.key;
        EXPECT_TRUE(Orvane::Tests::Press(*presenter->view->view, c.button)) << c.key;
        EXPECT_FALSE(presenter->Opened) << c.key;
        // Lets a frame pass between cases, since the last two open the same window one after the
        // other.
        Frames(1);
    }
}

}  // namespace
}  // namespace Orvane::Features::UI
