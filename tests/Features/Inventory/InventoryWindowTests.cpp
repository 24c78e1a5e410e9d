/*
 * Drives the inventory, item, stats and recycle windows of a booted game as a player would, by
 * pressing buttons, and compares what the views then show. The fixture empties the player's
 * inventory, and its helpers open windows, press buttons and turn the grid into short strings. A
 * change made directly on the models reaches an open window through inventory->Update(), while
 * presses and window changes get some frames to take effect. ItemWindowTest builds on the same
 * fixture and reduces the item window to a small record.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/ABTestModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/InventoryPresenter.h"
#include "Features/Inventory/Private/InventoryViewSubsystem.h"
#include "Features/Inventory/Private/ItemPresenter.h"
#include "Features/Inventory/Private/StatsPresenters.h"
#include "Features/Inventory/RenderTextureProvider.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Inventory {
namespace {

using Items::ItemModel;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::StatefulComponent;
using Strings = std::vector<std::string>;

// The booted game with its starting weapon taken off, so the grid starts empty of nothing but it.
class InventoryWindowTest : public ::testing::Test {
protected:
    // The pointers can be fetched only after the boot, when the context exists. Worn items are
    // taken off before any item is removed, so no slot is left holding a removed one.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        players = ctx->Find<PlayerRepository>();
        player = players->model;
        inventory = ctx->Get<InventoryModel>();
        for (const auto& item : player->itemModels)
            if (item->equipped)
                players->UnequipItem(*item);
        // RemoveItem shrinks the list being read, so the loop takes the last item until none is
        // left instead of iterating over the list.
        while (!player->itemModels.empty())
            players->RemoveItem(*player->itemModels.back());
    }

    // The rarity is Common for every item given here, so tests tell items apart by key, level and
    // tier.
    ItemModel& Give(const char* key, int32_t level, int32_t tier) {
        return players->CreateItem(key, Rarity::Common, level, tier, true);
    }
    // Nothing on this chain is checked for null, so the window has to have its view already.
    StatefulComponent& Window(const char* key) { return *ui->Get(key)->view->view; }
    void OpenInventory() {
        // Open alone is not enough for a capture; the frames after it give the window time to
        // finish opening.
        ui->Open(InventoryPresenter::WindowKey);
        game.RunFrames(30);
    }
    // Returns whether the button took the press. The two frames run either way, so the view shows
    // the effect when the caller captures it.
    bool Press(StatefulComponent& view, ButtonRole role) {
        Engine::Button* button = view.GetButton(role)->Button.Get();
        const bool pressed = button->Press();
        game.RunFrames(2);
        return pressed;
    }
    // Gives the container's instances in their own order, so an index in the result is the
    // position of the cell or row in the window.
    std::vector<StatefulComponent*> Items(StatefulComponent& view, ContainerRole role) {
        std::vector<StatefulComponent*> out;
        const auto& instances = view.GetContainer(role)->container->instances;
        for (int32_t i = 0; i < instances.length; ++i)
            out.push_back(instances.data[i].Get());
        return out;
    }
    // One line a grid cell: "-" for an empty one, else its tier, level and mark.
    Strings Grid() {
        Strings cells;
        for (StatefulComponent* cell :
             Items(Window(InventoryPresenter::WindowKey), ContainerRole::Inventory)) {
            const StatefulUI::ViewCapture c = StatefulUI::CaptureView(*cell);
            // A cell whose icon is hidden is an empty one, and its texts are not read.
            if (c.hidden.contains("image Icon")) {
                cells.push_back("-");
                continue;
            }
            // The level text carries markup after the number, so it is cut at the first '<':
            // "9<size=60%>..." gives "9". A text without '<' is kept whole, and an empty one
            // leaves a trailing space, as in "III ".
            std::string line =
                c.texts.at("Tier") + " " + c.texts.at("Level").substr(0, c.texts.at("Level").find('<'));
            if (c.state() == "Recycle")
                line += " marked";
            cells.push_back(line);
        }
        return cells;
    }
    static Strings Empty(size_t n) { return Strings(n, "-"); }
    // Takes head by value and extends that copy, so the caller's list stays as it was.
    static Strings Then(Strings head, const Strings& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }

    // The pointers below are borrowed from this game and stay null until SetUp has run.
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    PlayerRepository* players = nullptr;
    PlayerModel* player = nullptr;
    InventoryModel* inventory = nullptr;
};

TEST_F(InventoryWindowTest, TheGridShowsUnequippedItemsSortedInAtLeastTwentyCellsByFilter) {
    OpenInventory();
    EXPECT_EQ(Grid(), Empty(20)) << "no items: twenty empty cells";

    // Given out of order on purpose: the grid has to sort tier 3 before tier 1, and level 5 before
    // level 0 within tier 3.
    Give("New_Pistol", 2, 1);
    Give("Sneakers", 5, 3);
    Give("Hat", 0, 3);
    // Tier 6 would put this pair first in the grid, so its absence below shows that worn items are
    // left out.
    ItemModel& worn = Give("Sneakers", 9, 6);
    players->EquipItem(worn);
    // The items changed behind an open window; this makes it draw them.
    inventory->Update();
    EXPECT_EQ(Grid(), Then({"III 5", "III ", "I 2"}, Empty(17)))
        << "higher tier first, then level; an item of level 0 shows no level";

    StatefulComponent& window = Window(InventoryPresenter::WindowKey);
    std::vector<StatefulComponent*> toggles = Items(window, ContainerRole::Filters);
    ASSERT_EQ(toggles.size(), 7u);
    // The first toggle stands for no filter, so toggle n sets filter n - 1: toggle 5 gives filter
    // 4.
    ASSERT_TRUE(Press(*toggles[5], ButtonRole::ItemAction));
    EXPECT_EQ(inventory->Filter(), 4);
    EXPECT_EQ(Grid(), Then({"III 5"}, Empty(19))) << "boots only; the worn pair stays in its slot";
    Strings states;
    for (StatefulComponent* toggle : toggles)
        states.push_back(StatefulUI::CaptureView(*toggle).state());
    EXPECT_EQ(states,
              (Strings{"Inactive", "Inactive", "Inactive", "Inactive", "Inactive", "Active", "Inactive"}));
    // The worn pair shows in its own slot whatever the filter, here as the full level text with
    // its markup.
    StatefulComponent& boots = *window.GetInnerComponent(StatefulUI::InnerComponentRole::FootsSlot);
    EXPECT_EQ(StatefulUI::CaptureView(*boots.GetInnerComponent(StatefulUI::InnerComponentRole::Item))
                  .texts.at("Level"),
              "9<size=60%><color=#7DD8FF>LVL");

    // Back to no filter: three loose items and 22 caps make 25 cells, five more than the minimum.
    ASSERT_TRUE(Press(*toggles[0], ButtonRole::ItemAction));
    for (int i = 0; i < 22; ++i)
        Give("Cap", 1, 1);
    inventory->Update();
    EXPECT_EQ(Grid().size(), 25u) << "one cell an item beyond twenty";
}

TEST_F(InventoryWindowTest, TrashModeMarksItemsAndHandsThemToTheRecycleWindow) {
    ItemModel& pistol = Give("New_Pistol", 2, 2);
    Give("Sneakers", 3, 1);
    Give("Hat", 1, 1);
    // The bike button needs an unlocked garage. It has to show before trash mode, or its hiding
    // below would prove nothing.
    ctx->Find<Mounts::MountRepository>()->data->isBuildingUnlocked->Value(true);
    OpenInventory();
    StatefulComponent& window = Window(InventoryPresenter::WindowKey);
    ASSERT_TRUE(Press(*Items(window, ContainerRole::Filters)[5], ButtonRole::ItemAction));  // boots only
    EXPECT_FALSE(StatefulUI::CaptureView(window).hidden.contains("button Mount"));

    ASSERT_TRUE(Press(window, ButtonRole::Recycle));
    StatefulUI::ViewCapture trash = StatefulUI::CaptureView(window);
    EXPECT_EQ(trash.state(), "Recycle");
    // The whole set is compared, so any other hidden element would fail here as well.
    EXPECT_EQ(trash.hidden, (std::set<std::string>{"button Mount"}))
        << "Select and Disassemble show; the bike hides";
    // Nothing is marked yet, so the button shows but cannot be pressed.
    EXPECT_FALSE(trash.buttons.at("Disassemble"));

    // The cell is kept across two presses, which relies on the grid reusing its cell views when it
    // redraws.
    StatefulComponent& cell = *Items(window, ContainerRole::Inventory)[0];
    ASSERT_TRUE(Press(cell, ButtonRole::ItemAction));
    EXPECT_EQ(Grid().front(), "I 3 marked");
    EXPECT_TRUE(StatefulUI::CaptureView(window).buttons.at("Disassemble"));
    ASSERT_TRUE(Press(cell, ButtonRole::ItemAction));
    EXPECT_EQ(Grid().front(), "I 3");
    EXPECT_FALSE(StatefulUI::CaptureView(window).buttons.at("Disassemble"));

    ASSERT_TRUE(Press(window, ButtonRole::Select));
    // The filter shows the boots alone, yet all three given items are marked.
    EXPECT_EQ(inventory->itemsToRecycle.size(), 3u) << "also the items the filter hides";
    ASSERT_TRUE(Press(window, ButtonRole::Disassemble));
    // Get returns the base presenter; the cast reaches the recycle window's own fields and gives
    // null for another type.
    auto* recycle = dynamic_cast<UI::RecyclePresenter*>(ui->Get("Recycle"));
    ASSERT_NE(recycle, nullptr);
    EXPECT_TRUE(recycle->Opened);
    EXPECT_TRUE(recycle->destroyAfter);
    EXPECT_EQ(recycle->itemModels.size(), 3u);
    // The recycle window has its own list by now, so the inventory's list and the marks on the
    // items are cleared without losing the three handed over.
    EXPECT_TRUE(inventory->itemsToRecycle.empty());
    EXPECT_FALSE(pistol.inTrash);
    // Closed first, so that the next press meets the inventory window with nothing open over it.
    ui->Close(*recycle, *ctx);
    game.RunFrames(30);

    ASSERT_TRUE(Press(window, ButtonRole::Close));
    EXPECT_FALSE(inventory->TrashMode()) << "a close button ends trash mode";
}

TEST_F(InventoryWindowTest, TheBikeButtonNeedsTheGarageAndNoVariantD) {
    struct Case {
        bool garage;
        const char* variant;
        bool shown;
    };
    // The second and third cases differ in the variant alone, and the first two in the garage
    // alone, so each condition is tested by itself.
    for (const Case& c : {Case{false, "A", false}, Case{true, "A", true}, Case{true, "D", false}}) {
        SCOPED_TRACE(testing::Message() << "garage " << c.garage << ", variant " << c.variant);
        ctx->Find<Mounts::MountRepository>()->data->isBuildingUnlocked->Value(c.garage);
        AB::ABTestModel* test = nullptr;
        ASSERT_TRUE(ctx->Find<AB::ABModel>()->TryGetAB("WithBikeBlackMarket", test));
        // Garage and variant are set before the window opens, because the button is judged on the
        // opened window.
        test->data->variant->Value(std::string(c.variant));
        OpenInventory();
        EXPECT_EQ(
            !StatefulUI::CaptureView(Window(InventoryPresenter::WindowKey)).hidden.contains("button Mount"),
            c.shown);
        // Closed at the end of each round, so the next one opens the window anew with its own
        // values.
        ui->Close(InventoryPresenter::WindowKey, *ctx);
        game.RunFrames(30);
    }
}

TEST_F(InventoryWindowTest, ThePreviewWearsTheSkinAndTheWeaponOrStandsUnarmed) {
    // A reference to the one shared texture, so each later Describe reads its current layers.
    const auto& texture = *ctx->Find<RenderTextureProvider>()->renderTexture;
    auto* rig = [&] {
        // The preview is reached through the runner list of its command. The lambda is called on
        // the spot, and the cast gives null if the first runner is of another type.
        const auto& runners = ctx->GetBin<Core::ICommandRunner<InventoryViewCommand>*>();
        return dynamic_cast<InventoryViewSubsystem*>(runners.elems.data[0]);
    }();
    ASSERT_NE(rig, nullptr);
    OpenInventory();
    auto* raw =
        Window(InventoryPresenter::WindowKey).gameObject().GetComponentInChildren<Engine::RawImage>(true);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->texture, &texture) << "the window shows the preview's texture";
    EXPECT_EQ(texture.Describe(), "Skin Pavel");
    // With the starting weapon taken off in SetUp, the figure stands unarmed.
    EXPECT_EQ(rig->weaponType, 0);
    EXPECT_FALSE(rig->weaponIK);

    ItemModel& dual = Give("Suburb_Dual_Revolver", 1, 1);
    inventory->Update();
    // The revolver is the player's only item, so it sits in the first cell; pressing that cell
    // opens the item window.
    ASSERT_TRUE(Press(*Items(Window(InventoryPresenter::WindowKey), ContainerRole::Inventory)[0],
                      ButtonRole::ItemAction));
    ASSERT_TRUE(ui->Get(ItemPresenter::WindowKey)->Opened);
    ASSERT_TRUE(Press(Window(ItemPresenter::WindowKey), ButtonRole::Equip));
    EXPECT_TRUE(dual.equipped);
    EXPECT_FALSE(ui->Get(ItemPresenter::WindowKey)->Opened) << "equipping closes the item window";
    EXPECT_EQ(texture.Describe(), "Skin Pavel, Weapon Suburb_Dual_Revolver")
        << "its own barrel: the normal view";
    EXPECT_NE(rig->weaponType, 0);
    // Without the extra barrel the off-hand view shows.
    Core::Stat* barrels = nullptr;
    ASSERT_TRUE(Core::TryGetValue(player->stats, static_cast<int32_t>(Core::StatType::AdditionalBarrelsCount),
                                  barrels));
    // The modifier takes away exactly what the stat holds now, whatever that is: with 1 held, 1 -
    // 1 = 0, which is below the 1 barrel tested further down.
    const double held = barrels->Value();
    Core::StatModifier less(
        "", Core::StatType::AdditionalBarrelsCount, [held](int32_t) { return -held; },
        Core::StatModType::Flat);
    // Works out the modifier's value before it is attached; the lambda ignores its argument and
    // returns -held.
    less.UpdateValue(1);
    barrels->AddModifier(&less);
    ASSERT_LT(barrels->Value(), 1.0);
    inventory->Update();
    // Runs the view command at once instead of queueing it for a frame, so the texture can be read
    // on the next line.
    Core::ExecuteImmediate(*ctx, InventoryViewCommand{});
    EXPECT_EQ(texture.Describe(), "Skin Pavel, Weapon Suburb_Dual_Revolver_Left");
    // The modifier is a local, so the stat must not keep its address. The checks after the bike
    // tab also expect the normal view again.
    barrels->RemoveModifier(&less);

    // The bike tab draws the bike alone, in its tier's picture; back on the inventory the figure returns.
    InventoryViewCommand mount;
    mount.type = InventoryCommandType::OpenMount;
    Core::ExecuteImmediate(*ctx, mount);
    // One layer means that the figure and its weapon are gone, not just covered by the bike.
    ASSERT_EQ(texture.layers().size(), 1u);
    EXPECT_EQ(texture.layers()[0].sprite, "Bike_1") << "a bike below its first tier shows the first tier's picture";
    mount.type = InventoryCommandType::CloseMount;
    Core::ExecuteImmediate(*ctx, mount);
    EXPECT_EQ(texture.Describe(), "Skin Pavel, Weapon Suburb_Dual_Revolver");

    ui->Close(InventoryPresenter::WindowKey, *ctx);
    game.RunFrames(30);
    EXPECT_EQ(texture.Describe(), "") << "taken apart with the window";
}

TEST_F(InventoryWindowTest, TheStatsButtonListsTheStatsInOrderAndARowOpensItsBreakdown) {
    OpenInventory();
    ASSERT_TRUE(Press(Window(InventoryPresenter::WindowKey), ButtonRole::Stats));
    game.RunFrames(30);
    ASSERT_TRUE(ui->Get(StatsPresenter::WindowKey)->Opened);
    const std::vector<StatefulComponent*> rows =
        Items(Window(StatsPresenter::WindowKey), ContainerRole::Stats);
    // Rows up to index 3 are read below, so at least four are needed.
    ASSERT_GE(rows.size(), 4u);
    // A row does not tell which stat it shows, so each one is pressed and the stat is read from
    // the breakdown it opens.
    auto* breakdown = dynamic_cast<StatInfoPresenter*>(ui->Get(StatInfoPresenter::WindowKey));
    std::vector<int32_t> order;
    // The row at index 2 is not checked here.
    for (StatefulComponent* row : {rows[0], rows[1], rows[3]}) {
        ASSERT_TRUE(Press(*row, ButtonRole::ItemAction));
        order.push_back(breakdown->stat->type);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{static_cast<int32_t>(Core::StatType::Damage),
                                           static_cast<int32_t>(Core::StatType::Health),
                                           static_cast<int32_t>(Core::StatType::Defense)}));
    EXPECT_TRUE(breakdown->Opened);
    // Presses every row once for each hidden stat, so the check does not depend on where a row
    // would stand.
    for (Core::StatType hidden : {Core::StatType::Ammunition, Core::StatType::BulletSpeed})
        for (StatefulComponent* row : rows) {
            ASSERT_TRUE(Press(*row, ButtonRole::ItemAction));
            EXPECT_NE(breakdown->stat->type, static_cast<int32_t>(hidden)) << "a hidden stat has no row";
        }
}

// The item window's texts and buttons for an item, as a table.
struct ItemScreen {
    std::string level;
    std::string cost;
    bool upgradesShown;
    bool resetInteractable;
    Strings rows;  // stat titles, or "locked" for a placeholder
    friend bool operator==(const ItemScreen&, const ItemScreen&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ItemScreen& s) {
        out << s.level << " | " << s.cost << " | " << s.upgradesShown << s.resetInteractable << " |";
        for (const auto& row : s.rows)
            out << " " << row;
        return out;
    }
};

// Adds two readers for the item window: Show opens it on a given item, and Screen reads it as it
// stands, for use after a press.
class ItemWindowTest : public InventoryWindowTest {
protected:
    ItemScreen Show(ItemModel& item) {
        auto* presenter = dynamic_cast<ItemPresenter*>(ui->Get(ItemPresenter::WindowKey));
        // The model has to be set before the window opens, so an open window is closed first and
        // opens again on the new item.
        if (presenter->Opened) {
            ui->Close(*presenter, *ctx);
            game.RunFrames(30);
        }
        presenter->model = &item;
        ui->Open(ItemPresenter::WindowKey);
        game.RunFrames(30);
        return Screen();
    }
    ItemScreen Screen() {
        StatefulComponent& window = Window(ItemPresenter::WindowKey);
        const StatefulUI::ViewCapture c = StatefulUI::CaptureView(window);
        // The values fill the fields in the order of their declaration, so a field added to
        // ItemScreen has to be placed here to match. The rows start empty and are filled below.
        ItemScreen screen{c.texts.at("Level"),
                          c.texts.at("UpgradeCost"),
                          !c.hidden.contains("button Upgrades"),
                          c.buttons.at("Recycle"),
                          {}};
        // A placeholder row is told by its state and not by its title.
        for (const StatefulUI::ViewCapture& row : c.containers.at("Stats"))
            screen.rows.push_back(row.state() == "Locked" ? "locked" : row.texts.at("Title"));
        return screen;
    }
};

TEST_F(ItemWindowTest, LevelCostAndRowsFollowTheItem) {
    // A billion of each resource keeps the upgrades below from stopping for lack of means.
    for (const char* resource : {"Money", "SharpeningStone"})
        GameResources::Add(GameResources::ResourcesRepository::Of(*ctx),
                           GameResources::ResourceData(resource, 1e9));
    ItemModel& hat = Give("Hat", 1, 1);
    const ItemScreen common = Show(hat);
    EXPECT_EQ(common.level, "LVL 1/<color=#B4E8FF>" + std::to_string(hat.GetMaxLevel()));
    EXPECT_TRUE(common.upgradesShown);
    EXPECT_FALSE(common.resetInteractable) << "level 1 has nothing to reset";
    ASSERT_FALSE(common.rows.empty());
    EXPECT_EQ(common.rows.back(), "locked") << "a Common apparel shows what Uncommon unlocks";

    // Give makes every item Common, so what differs from the first hat is the tier, 3 instead of
    // 1; the placeholder follows the tier.
    ItemModel& rare = Give("Hat", 1, 3);
    EXPECT_NE(Show(rare).rows.back(), "locked") << "from Rare on, no placeholder";
    ItemModel& pistol = Give("New_Pistol", 1, 1);
    EXPECT_NE(Show(pistol).rows.back(), "locked") << "a weapon never shows one";
    ItemModel& boots = Give("Sneakers", 1, 1);
    const ItemScreen shoes = Show(boots);
    EXPECT_EQ(shoes.rows.front(), "Speed") << "speed first on boots";

    // The window last showed the boots, so it is opened on the hat again before the upgrade.
    Show(hat);
    ASSERT_TRUE(Press(Window(ItemPresenter::WindowKey), ButtonRole::Upgrade));
    EXPECT_EQ(hat.Level(), 2);
    EXPECT_TRUE(Screen().resetInteractable);
    // Upgrade raised the hat by one level, from 1 to 2; this button goes on to the maximum in one
    // press.
    ASSERT_TRUE(Press(Window(ItemPresenter::WindowKey), ButtonRole::Upgrades));
    EXPECT_TRUE(hat.IsMaxLevel());
    const ItemScreen maxed = Screen();
    EXPECT_EQ(maxed.level, "LVL " + std::to_string(hat.Level()) + " <color=#B4E8FF>(MAX)");
    EXPECT_EQ(maxed.cost, "MAX");
    EXPECT_FALSE(maxed.upgradesShown);

    // On this window the Recycle button resets the item's level, and it uses the same recycle
    // window as the trash.
    ASSERT_TRUE(Press(Window(ItemPresenter::WindowKey), ButtonRole::Recycle));
    auto* recycle = dynamic_cast<UI::RecyclePresenter*>(ui->Get("Recycle"));
    EXPECT_TRUE(recycle->Opened);
    EXPECT_FALSE(recycle->destroyAfter) << "a reset keeps the item";
    EXPECT_EQ(recycle->itemModels, (std::vector<ItemModel*>{&hat}));
}

TEST_F(ItemWindowTest, AWornWeaponListsItsModSlotsAndOpeningClearsTheNewMark) {
    ItemModel& pistol = Give("New_Pistol", 1, 1);
    EXPECT_TRUE(pistol.data->newItem->Value());
    Show(pistol);
    EXPECT_FALSE(pistol.data->newItem->Value());
    StatefulUI::ViewCapture loose = StatefulUI::CaptureView(Window(ItemPresenter::WindowKey));
    EXPECT_EQ(loose.states, (Strings{"Default", "HasAbility", "AbilityLocked"}));
    EXPECT_TRUE(loose.containers.at("Items").empty());

    // The window is opened again after the change, so its states and slots are those of a worn
    // weapon.
    players->EquipItem(pistol);
    Show(pistol);
    StatefulUI::ViewCapture worn = StatefulUI::CaptureView(Window(ItemPresenter::WindowKey));
    // Compares the last four states and leaves out whatever stands before them in the list.
    EXPECT_EQ(std::vector<std::string>(worn.states.end() - 4, worn.states.end()),
              (Strings{"Equipped", "Item", "HasAbility", "AbilityLocked"}));
    // Compared with the player's own slot list, so the check holds for any number of slots.
    EXPECT_EQ(worn.containers.at("Items").size(), player->weaponModSlotModels.size());
}

}  // namespace
}  // namespace Orvane::Features::Inventory
