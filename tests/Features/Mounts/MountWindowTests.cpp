/*
 * Drives the owned bike through a booted game and checks what its upgrade tab, stats, prices and
 * garage show for it. The fixture's set-up boots the game, unlocks bike and garage and hands out
 * Money, so each test starts at tier 1 with every level at 0. Tests then change the models
 * directly or press a real button, let some frames run, and compare either a text capture of the
 * window or the model's own numbers. The window has to be opened before it is captured, and
 * captures taken after a change need frames in between for the view to catch up.
 */
#include "Features/Mounts/Private/MountPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatType.h"
#include "Engine/UI/Selectable.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/ABTestModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Training/TrainingRepository.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Mounts {
namespace {

using GameResources::ResourceData;
using GameResources::ResourcesRepository;
using StatefulUI::StatefulComponent;
using StatefulUI::ViewCapture;

// The booted game's bike, owned, with a renovated garage and money to spend.
class MountGameTest : public ::testing::Test {
protected:
    // The order matters: the context is read off the boot object after the game has started, and
    // the pointers and the Money that follow are reached through that context. A failed assertion
    // here makes GoogleTest skip the test body, so no test runs with a null bike.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        bike = MountModel::Of(*ctx);
        ASSERT_NE(bike, nullptr);
        bike->data->unlocked->Value(true);
        bike->data->isBuildingUnlocked->Value(true);
        Give("Money", 1e9);
    }

    void Give(const char* key, double amount) {
        GameResources::Add(ResourcesRepository::Of(*ctx), ResourceData(key, amount));
    }
    double Amount(const char* key) { return ResourcesRepository::Of(*ctx).ModelOf(key).Amount(); }
    // Writes the variant into the running test's data, so code that reads it later sees the new
    // one without a reboot. The helper returns void because ASSERT_TRUE needs that.
    void Variant(const char* variant) {
        AB::ABTestModel* test = nullptr;
        ASSERT_TRUE(ctx->Find<AB::ABModel>()->TryGetAB("WithBikeBlackMarket", test));
        test->data->variant->Value(std::string(variant));
    }
    // Every upgrade at its cap until the bike reaches `tier`.
    void Cap(int32_t tier) {
        // The tier is read again after every pass, because it follows from the levels. Cap(3) from
        // tier 1 first fills the caps of tier 1, then those of the tier reached, and stops as soon
        // as tier 3 is reported. The loop relies on full caps lifting the tier.
        for (int32_t t = bike->GetCurrentTier(); t < tier; t = bike->GetCurrentTier())
            for (const auto& upgrade : bike->upgrades)
                upgrade->data->level->Value(upgrade->MaxLevel(t));
    }
    // A stat the player lacks reads as -1, so a test expecting a rise above an earlier reading
    // fails instead of passing on two missing values.
    double PlayerStat(Core::StatType type) {
        Core::Stat* stat = nullptr;
        auto* player = ctx->Find<Inventory::PlayerModel>();
        return Core::TryGetValue(player->stats, static_cast<int32_t>(type), stat) ? stat->Value() : -1.0;
    }
    StatefulComponent& Window() { return *ui->Get(MountPresenter::WindowKey)->view->view; }
    // Opens the inventory before the bike's window and gives both 30 frames to settle. Capture,
    // used on a window already open, waits just two.
    ViewCapture OpenTab() {
        ui->Open("Inventory");
        ui->Open(MountPresenter::WindowKey);
        game.RunFrames(30);
        return StatefulUI::CaptureView(Window());
    }
    // Runs no frames itself, so it shows the bonus lines as the last OpenTab or Capture left them.
    ViewCapture Bonuses() {
        return StatefulUI::CaptureView(*Window().GetInnerComponent(StatefulUI::InnerComponentRole::Upgrade));
    }
    ViewCapture Capture() {
        game.RunFrames(2);
        return StatefulUI::CaptureView(Window());
    }
    // "key: level; value; cost; lock shown; visible", for each row of the tab.
    static std::vector<std::string> Rows(const ViewCapture& tab) {
        // A row in the Invisible state is cut down to its title. For the others the Cancel button
        // stands for the lock: when the capture lists it as hidden the row reads "open", otherwise
        // "locked".
        std::vector<std::string> rows;
        for (const ViewCapture& row : tab.containers.at("Upgrades"))
            rows.push_back(
                row.state() == "Invisible"
                    ? row.texts.at("Title") + ": hidden"
                    : row.texts.at("Title") + ": " + row.texts.at("Level") + "; " + row.texts.at("Value") +
                          "; " + (row.buttons.at("Upgrade") ? "buy " : "no buy ") +
                          (row.hidden.contains("button Cancel") ? "open" : "locked") + "; " + row.state());
        return rows;
    }

    // The harness holds the running game; the pointers below are borrowed from it in SetUp and are
    // not freed here.
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    MountModel* bike = nullptr;
};

TEST_F(MountGameTest, TheTabShowsTheTierProgressAndTheRowsOfThisTierAndTheNext) {
    const ViewCapture tab = OpenTab();
    EXPECT_EQ(tab.texts.at("Tier"), "Tier 1");
    EXPECT_EQ(tab.texts.at("NextLevel"), "Tier 2");
    // The total is the sum of the tier 1 caps listed in the rows below: 20 + 10 + 20 + 20 = 70,
    // with regeneration and defence adding 0 each.
    EXPECT_EQ(tab.texts.at("Power"), "0/70");
    EXPECT_EQ(tab.texts.at("Ammo"), "300") << "the collision damage at level 0: half the first boss's health";
    EXPECT_EQ(tab.texts.at("Duration"), "12");
    EXPECT_EQ(tab.images.at("CurrentTier"), "UI/Icons/All/Bike_1");
    EXPECT_EQ(tab.images.at("NextTier"), "UI/Icons/All/Bike_2");
    EXPECT_EQ(Bonuses().texts.at("Level"), "<color=#B7B7B7>Tier 2: +10% drops");
    EXPECT_EQ(Bonuses().texts.at("NextLevel"), "");
    EXPECT_EQ(Rows(tab), (std::vector<std::string>{
                             "Ram damage: Lv. 0/20; 300 > <color=green>319; buy open; Visible",
                             "Top speed: Lv. 0/10; 12 > <color=green>12.2; buy open; Visible",
                             "Rider damage: Lv. 0/20; 0 > <color=green>2.5; buy open; Visible",
                             "Rider health: Lv. 0/20; 0 > <color=green>2.5; buy open; Visible",
                             "Rider regeneration: Lv. 0/0; 0; no buy locked; Visible",
                             "Rider defence: Lv. 0/0; 0; no buy locked; Visible",
                             "Life steal: hidden",
                             "Evasion: hidden",
                         }));

    // A press pays and raises the level, and the header follows.
    const double money = Amount("Money");
    // Index 1 is the second row, Top speed, in the same order as the list above. One level turns
    // 0/70 into 1/70 and moves the speed from 12 to 12.2, the next value that row promised.
    StatefulComponent& speed =
        *Window().GetContainer(StatefulUI::ContainerRole::Upgrades)->container->instances.data[1];
    ASSERT_TRUE(speed.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->Press());
    const ViewCapture after = Capture();
    EXPECT_EQ(bike->Upgrade("bike_speed")->Level(), 1);
    EXPECT_LT(Amount("Money"), money);
    EXPECT_EQ(after.texts.at("Power"), "1/70");
    EXPECT_EQ(after.texts.at("Duration"), "12.2");
}

TEST_F(MountGameTest, AtTheTopTierTheProgressIsFullAndCappedRowsSellNothing) {
    // Read before the levels change, so the last check can measure the gain alone: 0.1 is the
    // "+10% drops" that the tier 2 line announces.
    const double drop = PlayerStat(Core::StatType::AdditionalDropMultiplier);
    Cap(3);
    const ViewCapture tab = OpenTab();
    EXPECT_EQ(tab.texts.at("Tier"), "Tier 3");
    EXPECT_EQ(tab.texts.at("Power"), "MAX");
    EXPECT_EQ(
        StatefulUI::CaptureView(*Window().GetInnerComponent(StatefulUI::InnerComponentRole::Claimed)).state(),
        "Active");
    EXPECT_EQ(Bonuses().texts.at("NextLevel"),
              "<color=#70ff70>Tier 3: +7% double shot <sprite name=\"CheckMark\">");
    // Cap stops on reaching tier 3, with the levels still at the caps of the tier before. Raising
    // them to the tier 3 caps is what leaves each row with nothing to sell.
    for (auto& upgrade : bike->upgrades)
        upgrade->data->level->Value(upgrade->MaxLevel(3));
    const ViewCapture capped = Capture();
    for (const ViewCapture& row : capped.containers.at("Upgrades")) {
        SCOPED_TRACE(row.texts.at("Title"));
        EXPECT_EQ(row.texts.at("UpgradeCost"), "MAX");
        EXPECT_FALSE(row.buttons.at("Upgrade"));
        EXPECT_EQ(row.texts.at("Value").find('>'), std::string::npos) << "no next value at the cap";
    }
    // The tier bonuses reach the character once the bike stands at tier 3.
    EXPECT_NEAR(PlayerStat(Core::StatType::AdditionalDropMultiplier), drop + 0.1, 1e-9);
}

TEST_F(MountGameTest, TheCurrencyAndTheDrivingNumbersFollowTheBlackMarketVariant) {
    struct Case {
        const char* variant;
        const char* currency;
    };
    // The level is written straight to the data instead of being bought, so Refresh is called
    // before the speed is read: 0.2 * 5 + 12 = 13.
    MountUpgradeModel& speed = *bike->Upgrade("bike_speed");
    speed.data->level->Value(5);
    speed.Refresh();
    for (const Case c :
         {Case{"A", "Money"}, Case{"B", "Springs"}, Case{"C", "Springs"}, Case{"D", "Money"}}) {
        SCOPED_TRACE(c.variant);
        Variant(c.variant);
        const auto cost = speed.GetUpgradeCost(1, *ctx);
        EXPECT_EQ(cost->data[0].key, c.currency);
    }
    Variant("A");
    EXPECT_FLOAT_EQ(bike->TopSpeed(*ctx), 13.0f) << "the Speed stat: level 5 of 0.2 L + 12";
    EXPECT_DOUBLE_EQ(bike->CollisionDamage(*ctx), bike->GetStat(Core::StatType::Damage)->Value());
    // The bike is still at speed level 5, yet the top speed is now 20 and the collision damage
    // comes from the gym: variant D takes neither number from the bike's stats, as A does.
    Variant("D");
    EXPECT_FLOAT_EQ(bike->TopSpeed(*ctx), 20.0f);
    const Training::TrainingModel& gym = *ctx->Find<Training::TrainingRepository>()->First();
    EXPECT_DOUBLE_EQ(bike->CollisionDamage(*ctx), gym.modifiers[0]->modifier->value)
        << "the basic training's first Damage line";
}

TEST_F(MountGameTest, PurchasesReachTheStatsTheStartUpPutTheirModifiersOn) {
    const double damage = PlayerStat(Core::StatType::Damage);
    MountUpgradeModel& rider = *bike->Upgrade("bike_damage");
    // Each purchase adds 2.5 rider damage, so two make the 5 expected on the player's stat.
    ASSERT_TRUE(rider.TryUpgrade(*ctx, bike->GetCurrentTier()));
    ASSERT_TRUE(rider.TryUpgrade(*ctx, bike->GetCurrentTier()));
    EXPECT_DOUBLE_EQ(PlayerStat(Core::StatType::Damage), damage + 5);
    MountUpgradeModel& speed = *bike->Upgrade("bike_speed");
    ASSERT_TRUE(speed.TryUpgrade(*ctx, 1));
    EXPECT_NEAR(bike->GetStat(Core::StatType::Speed)->Value(), 12.2, 1e-9);
    // Nothing is bought past the cap or without the money.
    speed.data->level->Value(10);
    // Money is still plentiful and 10 is the speed cap at tier 1, so the cap is what refuses this
    // purchase. The next refusal is the reverse: the rider upgrade stands at 2 of 20 but the Money
    // is gone.
    EXPECT_FALSE(speed.TryUpgrade(*ctx, 1));
    EXPECT_EQ(speed.Level(), 10);
    GameResources::Remove(ResourcesRepository::Of(*ctx), ResourceData("Money", Amount("Money")));
    EXPECT_FALSE(rider.TryUpgrade(*ctx, 1));
    EXPECT_EQ(rider.Level(), 2);
}

TEST_F(MountGameTest, TheGarageIsRenovatedOnceForAHundredMoney) {
    // Takes back the renovation done in SetUp. The removal below leaves exactly 150 whatever the
    // player held, so paying 100 leaves 50.
    bike->data->isBuildingUnlocked->Value(false);
    bike->data->available->Value(true);
    GameResources::Remove(ResourcesRepository::Of(*ctx), ResourceData("Money", Amount("Money") - 150));
    EXPECT_TRUE(bike->CanUnlock(*ctx, false));
    bike->TryUnlock(*ctx, true);
    EXPECT_TRUE(bike->IsBuildingUnlocked());
    EXPECT_EQ(Amount("Money"), 50);
    bike->TryUnlock(*ctx, true);
    EXPECT_EQ(Amount("Money"), 50) << "a renovated garage is not paid for again";
}

}  // namespace
}  // namespace Orvane::Features::Mounts
