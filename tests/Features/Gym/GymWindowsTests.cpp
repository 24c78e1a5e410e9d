/*
 * Opens the gym's windows over a live gym model, presses their buttons as a player would and
 * compares the captured texts, states and row lists with the model. The fixture supplies what the
 * windows share: the gym repository and a pool of row templates, both found through the context.
 * Windows are declared first and then opened, either directly or by the HUD reacting to a model
 * change. Presses go through the real components, so a test covers the path from button to model
 * and back to the view. Later tests step frames to check the parts that ease into place instead of
 * jumping.
 */
#include "Features/Gym/Private/GymWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/Gym/GymBarView.h"
#include "Features/Gym/GymCommands.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymUpgrades.h"
#include "Features/Gym/Private/GymHudViews.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/WindowTemplates.h"
#include "GymHarness.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/ViewCapture.h"
#include "Support/WindowStage.h"

namespace Orvane::Features::Gym {
namespace {

using StatefulUI::ButtonRole;
namespace X = GymModelExtensions;

// The gym's small windows on a window manager of their own, over a live gym with the shipped tables.
class GymWindowsTest : public Tests::WindowStage {
protected:
    void SetUp() override {
        WindowStage::SetUp();
        gym.Upgrades(0);
        ctx.Set<GymRepository>(&gym.repository);
        // The list windows build their rows from pooled templates. Each presenter's ItemKey is
        // used twice, for the template builder and for the pool that refers to it by the same key,
        // so the template has to be registered first.
        for (const auto& [key, build] : {std::pair{LevelUpPerkPresenter::ItemKey, &BuildLevelUpPerk},
                                         std::pair{GymAchievementsPresenter::ItemKey, &BuildGymAchievement},
                                         std::pair{GymUpgradesPresenter::ItemKey, &BuildGymUpgrade}}) {
            Engine::Templates::Register(key, build);
            rows.RegisterPool(ctx, key, Core::ComponentReference<StatefulUI::StatefulComponent>(key), false,
                              0)
                .GetResult();
        }
        ctx.Set<Core::CompositePool<StatefulUI::StatefulComponent>>(&rows);
    }
    // The window module is disposed before the row pool, because windows that are still open hold
    // rows taken from it. The pool leaves the context last, just before the stage itself is torn
    // down.
    void TearDown() override {
        ctx.Unset<GymRepository>(&gym.repository);
        module.Dispose(ctx);
        rows.Dispose();
        ctx.Unset<Core::CompositePool<StatefulUI::StatefulComponent>>(&rows);
        WindowStage::TearDown();
    }
    GymModel& model() { return gym.model(); }

    Tests::GymHarness gym{{}, true, Tests::GymHarness::Records()};
    // Owned by the fixture; the context holds just a pointer to it, which is why TearDown has to
    // unset it.
    Core::CompositePool<StatefulUI::StatefulComponent> rows;
};

TEST_F(GymWindowsTest, TheRewardWindowShowsTheRewardGrantedWhenTheExerciseEnded) {
    auto& reward = Declare<GymExerciseRewardPresenter>(&BuildGymExerciseRewardWindow);
    model().data->weight->Value(50.0);
    X::StartExercise(model());
    // Three repeats with the pointer in the middle earn 6 base points, and at 50 kg the multiplier
    // is 9, hence 6 x 9 = 54.
    for (int i = 0; i < 3; ++i) {
        model().pointerVal.Value(0.5f);
        // Refilled before each repeat, so that running out of energy cannot end the exercise early
        // and change the points.
        model().data->energy->Value(60.0);
        X::StartRepeat(model());
        X::ProcessRepeat(model(), 2.0);
        X::EndRepeat(model(), 0.0);
    }
    X::EndExercise(model(), 0.0);
    ASSERT_EQ(model().data->innerStrength->Value(), 54.0) << "granted before any window opens";

    // The second opening shows that the window displays a stored result: the text is the same, and
    // the strength checked after the loop has not grown to 108.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NE(Game::UI::Open<GymExerciseRewardPresenter>(ctx), nullptr);
        EXPECT_EQ(StatefulUI::CaptureView(*reward.view->view).texts.at("Value"),
                  "Base points: 6x9  = 54\nExperience: 54\n\n\n<size=120%>Total: 54");
        EXPECT_TRUE(Tests::Press(*reward.view->view, ButtonRole::Close));
        EXPECT_FALSE(reward.Opened);
        // Lets the stage finish the closing before the window is opened again.
        Frames(1);
    }
    EXPECT_EQ(model().data->innerStrength->Value(), 54.0) << "showing it again grants nothing";
}

TEST_F(GymWindowsTest, EachLevelUpChoiceSpendsOneWaitingPointAndClosesTheWindow) {
    auto& levelUp = Declare<LevelUpPerkPresenter>(&BuildLevelUpWindow);
    // No HUD is bound here to react to waiting points, so the window is opened by hand on the next
    // line.
    model().data->levelPoints->Value(2);
    ASSERT_NE(Game::UI::Open<LevelUpPerkPresenter>(ctx), nullptr);
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(*levelUp.view->view);
    std::vector<std::string> titles;
    for (const StatefulUI::ViewCapture& row : shown.containers.at("Upgrades"))
        titles.push_back(row.texts.at("Title"));
    EXPECT_EQ(titles, (std::vector<std::string>{"+5 energy potions", "+1 stamina potions", "+1 Strength",
                                                "+5% PointsMultiplier"}));
    // A capture is a plain copy of texts and states and cannot be pressed, so the live row is
    // fetched from the container. Row 0 is the first title above, the one giving 5 energy potions.
    StatefulUI::StatefulComponent& potions =
        *levelUp.view->view->GetContainer(StatefulUI::ContainerRole::Upgrades)
             ->container->instances.data[0]
             .Get();
    EXPECT_TRUE(Tests::Press(potions, ButtonRole::Upgrade));
    // The window closes after one choice even though a second point is still waiting, as the next
    // check shows.
    EXPECT_FALSE(levelUp.Opened);
    EXPECT_EQ(model().data->levelPoints->Value(), 1);
    EXPECT_EQ(model().data->energyPotion->Value(), 5);
}

TEST_F(GymWindowsTest, ThePerkDescriptionShowsTheNextLevelAndTheAchievementsListTheRecords) {
    auto& description = Declare<GymPerkDescriptionPresenter>(&BuildPerkDescriptionWindow);
    auto& achievements = Declare<GymAchievementsPresenter>(&BuildGymAchievementsWindow);
    // The perk is handed over as the window's model; the same window serves whichever perk it is
    // opened with.
    ASSERT_NE(Game::UI::Open<GymPerkDescriptionPresenter>(ctx, gym.repository.Perk("protein_shock_1")),
              nullptr);
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(*description.view->view);
    EXPECT_EQ(shown.texts.at("Title"), "Протеиновый шок. Шанс");
    // The text pairs the current effect with that of the next level. The perk has no level yet, so
    // it reads from 0% to 10%.
    EXPECT_EQ(shown.texts.at("Value"), "Шанс 0% > 10% получить доп звезды после подхода");
    EXPECT_TRUE(Tests::Press(*description.view->view, ButtonRole::Close));
    EXPECT_FALSE(description.Opened);

    // 45 lies between the two records: the 40 kg one is reached and can be collected, the 60 kg
    // one is not.
    model().data->maxWeight->Value(45.0);
    ASSERT_NE(Game::UI::Open<GymAchievementsPresenter>(ctx), nullptr);
    // Captures the window again on each call, so the same helper reads the table before and after
    // a reward is collected. Inside this test the name hides the fixture's row pool.
    const auto rows = [&achievements] {
        std::vector<std::tuple<std::string, std::string, bool, std::string>> table;
        const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(*achievements.view->view);
        for (const StatefulUI::ViewCapture& row : shown.containers.at("Upgrades"))
            table.emplace_back(row.texts.at("Title"), row.texts.at("Value"), row.buttons.at("Upgrade"),
                               row.state());
        return table;
    };
    using Row = std::tuple<std::string, std::string, bool, std::string>;
    // Button and state say different things: the button is enabled when the record can be
    // collected, while the state stays Active until it has been. The 60 kg row is therefore Active
    // with its button off.
    EXPECT_EQ(rows(), (std::vector<Row>{{"40KG", "+500 Money", true, "Active"},
                                        {"60KG", "Strength +5", false, "Active"}}));
    StatefulUI::StatefulComponent& first =
        *achievements.view->view->GetContainer(StatefulUI::ContainerRole::Upgrades)
             ->container->instances.data[0]
             .Get();
    EXPECT_TRUE(Tests::Press(first, ButtonRole::Upgrade));
    EXPECT_FALSE(gym.repository.achievements[0]->CanCollect());
    EXPECT_EQ(std::get<3>(rows()[0]), "Inactive") << "a collected record dims";
    // With the 40 kg record collected and 60 kg not reached, nothing is left to announce.
    EXPECT_FALSE(model().showAchievement.Value());
}

}  // namespace
}  // namespace Orvane::Features::Gym

namespace Orvane::Features::Gym {
namespace {

// The HUD over two visits: one tap does one thing however often the HUD was bound, its bar view is in the
// gym's bin exactly while it is open, the end of an exercise opens the reward window once and waiting
// level points open the level-up window.
TEST_F(GymWindowsTest, TheHudDrivesTheExerciseOncePerTapAndOpensTheRewardAndLevelUpWindows) {
    auto& hud = Declare<GymPresenter>(&BuildGymHudWindow);
    auto& reward = Declare<GymExerciseRewardPresenter>(&BuildGymExerciseRewardWindow);
    auto& levelUp = Declare<LevelUpPerkPresenter>(&BuildLevelUpWindow);
    // The close button only asks for the end of the visit. The HUD closes when this runner handles
    // the request, so the loop steps it by hand.
    GymStopCommandRunner stop;
    stop.OnAwake(ctx);
    // The second round binds the same presenter again. A subscription or bar view left over from
    // the first would show up as a bin length other than 1 or 0, or as doubled taps further down.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_NE(Game::UI::Open<GymPresenter>(ctx), nullptr);
        EXPECT_EQ(ctx.GetBin<GymBarView*>().elems.length, 1);
        EXPECT_TRUE(Tests::Press(*hud.view->view, ButtonRole::Close));
        stop.OnUpdate({});
        Frames(1);
        EXPECT_FALSE(hud.Opened) << "the close button ends the visit";
        EXPECT_EQ(ctx.GetBin<GymBarView*>().elems.length, 0) << "the bar view leaves with the HUD";
    }
    stop.Dispose();
    ASSERT_NE(Game::UI::Open<GymPresenter>(ctx), nullptr);
    StatefulUI::StatefulComponent& view = *hud.view->view;
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    EXPECT_EQ(shown.state(), "Default");
    for (const auto& [role, text] :
         std::vector<std::pair<std::string, std::string>>{{"Weight", "WEIGHT: 30KG (x3.1)"},
                                                          {"Power", "STRENGTH: 55"},
                                                          {"MaxWeight", "Max weight: 0KG"},
                                                          {"Energy", "60/60"},
                                                          {"EnergyRegen", "100 %"}})
        EXPECT_EQ(shown.texts.at(role), text) << role;
    using StatefulUI::InnerComponentRole;
    EXPECT_EQ(
        StatefulUI::CaptureView(*view.GetInnerComponent(InnerComponentRole::StaminaBar)).texts.at("Stamina"),
        "1.2K/1.2K");
    // Changed while the window is open, so the label has to follow the model without being
    // reopened. The multiplier rises from 3.1 at 30 kg to 9.0 at 50 kg.
    X::SetWeight(model(), 50.0);
    EXPECT_EQ(StatefulUI::CaptureView(view).texts.at("Weight"), "WEIGHT: 50KG (x9.0)");

    StatefulUI::StatefulComponent& energyPotion = *view.GetInnerComponent(InnerComponentRole::EnergyPotion);
    model().data->energyPotion->Value(1);
    // Energy is set low so that the potion has room to work. 10 + 60 would be 70, but energy stops
    // at its maximum of 60, and the potion count falls from 1 to 0.
    model().data->energy->Value(10.0);
    EXPECT_EQ(StatefulUI::CaptureView(energyPotion).texts.at("Title"), "+60");
    EXPECT_EQ(StatefulUI::CaptureView(energyPotion).texts.at("Value"), "x1");
    EXPECT_TRUE(Tests::Press(energyPotion, ButtonRole::ItemAction));
    EXPECT_EQ(model().data->energy->Value(), 60.0);
    EXPECT_EQ(StatefulUI::CaptureView(energyPotion).texts.at("Value"), "x0");
    StatefulUI::StatefulComponent& level = *view.GetInnerComponent(InnerComponentRole::LevelWidget);
    EXPECT_EQ(StatefulUI::CaptureView(level).texts.at("Level"), "LEVEL 1 (0/214)");
    StatefulUI::StatefulComponent& adrenaline = *view.GetInnerComponent(InnerComponentRole::AdrenalineRush);
    EXPECT_EQ(StatefulUI::CaptureView(adrenaline).state(), "Inactive") << "no adrenaline perk yet";
    // Upgraded through the repository while the HUD is open: the widget has to notice the new perk
    // level by itself.
    gym.repository.Perk("adrenaline_rush_capacity")->Upgrade();
    EXPECT_EQ(StatefulUI::CaptureView(adrenaline).state(), "Active");

    GymClickArea& area =
        *view.GetObject(StatefulUI::ObjectRole::ClickArea)->Object->GetComponent<GymClickArea>();
    area.Click();
    EXPECT_TRUE(model().isExercise.Value());
    EXPECT_FALSE(model().inRepeat.Value()) << "one tap starts the exercise, not a repeat as well";
    EXPECT_EQ(StatefulUI::CaptureView(view).state(), "Exercise");
    // Puts the pointer at the middle of the bar before the tap, the position used for a good
    // repeat throughout these tests.
    model().pointerVal.Value(0.5f);
    area.Click();
    EXPECT_TRUE(model().inRepeat.Value());
    // The gym's frame step runs the repeat out and moves the HUD's pointer.
    GymProcessSubsystem process;
    // The subsystem finds its models through this bin, so the model is added before the subsystem
    // wakes and removed after it is disposed.
    Core::Add(ctx.GetBin<GymModel*>(), &model());
    process.OnAwake(ctx);
    // Stops as soon as the repeat is over. The limit of forty steps keeps a repeat that never ends
    // from hanging the test, and the ASSERT after the loop then reports it.
    for (int frame = 0; frame < 40 && model().inRepeat.Value(); ++frame)
        process.OnUpdate(Core::UpdateVars{0.1f, 0.1f, 0.02f, 0.0f, 0});
    // One more step with no repeat running, so the bar view and the model are compared after the
    // same update.
    process.OnUpdate(Core::UpdateVars{0.1f, 0.1f, 0.02f, 0.0f, 0});
    EXPECT_EQ(view.GetObject(StatefulUI::ObjectRole::Bar)->Object->GetComponent<GymBarView>()->value,
              model().pointerVal.Value());
    // Guards the Stop press below, which is meant to come between repeats and not during one.
    ASSERT_FALSE(model().inRepeat.Value());
    EXPECT_TRUE(Tests::Press(view, ButtonRole::Stop));
    EXPECT_FALSE(model().isExercise.Value());
    // Nothing here opens the reward window directly; the open HUD does it when the exercise ends.
    EXPECT_TRUE(reward.Opened);
    EXPECT_GT(model().data->innerStrength->Value(), 0.0);

    // The write alone opens the level-up window, because the HUD is still open and watching the
    // points.
    model().data->levelPoints->Value(1);
    EXPECT_TRUE(levelUp.Opened);
    process.Dispose();
    Core::Remove(ctx.GetBin<GymModel*>(), &model());
}

}  // namespace
}  // namespace Orvane::Features::Gym

namespace Orvane::Features::Gym {
namespace {

// The upgrades of the shipped list and the perks, each page a state of the window; the upgrades' premium
// price is out of reach, a perk level is free, and a perk's info opens its description.
TEST_F(GymWindowsTest, TheUpgradesWindowListsUpgradesAndPerksOnItsTwoPages) {
    const std::vector<GymUpgrade> list = ShippedGymUpgrades();
    const GymCorporateUpgradeBalance upgradeBalance;
    // Two contexts are in play: the upgrade repository reads its list and balance from the gym's
    // context, while the window looks the finished repository up in the stage's. The casts are
    // there because the context takes non-const pointers.
    gym.ctx.Set<std::vector<GymUpgrade>>(const_cast<std::vector<GymUpgrade>*>(&list));
    gym.ctx.Set<GymUpgradeBalance>(const_cast<GymCorporateUpgradeBalance*>(&upgradeBalance));
    // Declared before the repository that is built on it, so it is destroyed after it.
    Tests::MainSaveTree upgradesTree;
    GymUpgradeRepository upgrades;
    upgradesTree.Build(upgrades, {});
    upgrades.Init(gym.ctx);
    ctx.Set<GymUpgradeRepository>(&upgrades);
    auto& window = Declare<GymUpgradesPresenter>(&BuildGymUpgradesWindow);
    auto& description = Declare<GymPerkDescriptionPresenter>(&BuildPerkDescriptionWindow);

    Tests::ResourcesFixture resources;
    ctx.Set<GameResources::ResourcesRepository>(&resources.repository);
    ASSERT_NE(Game::UI::Open<GymUpgradesPresenter>(ctx), nullptr);
    StatefulUI::StatefulComponent& view = *window.view->view;
    StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    EXPECT_EQ(shown.state(), "Active");
    ASSERT_EQ(shown.containers.at("Upgrades").size(), list.size());
    // Row 1 of the shipped list is the energy upgrade. Its value goes from 60 to 68.4, a step of
    // 8.4 or 14 percent, with markup colouring the new number.
    const StatefulUI::ViewCapture& energy = shown.containers.at("Upgrades")[1];
    EXPECT_EQ(energy.texts.at("Level"), "Level 0");
    EXPECT_EQ(energy.texts.at("Value"), "Energy  60 > <color=green>68.4");
    EXPECT_EQ(energy.texts.at("UpgradeCost"), "9.99B Hard");
    // The cost cannot be paid, so the button is off while the row still shows its price and
    // effect.
    EXPECT_FALSE(energy.buttons.at("Upgrade"));

    EXPECT_TRUE(Tests::Press(view, ButtonRole::Perks));
    shown = StatefulUI::CaptureView(view);
    // The state names the page, not whether the window can be used: Active is the page of upgrades
    // and Inactive the page of perks.
    EXPECT_EQ(shown.state(), "Inactive");
    // A perk point is free; each purchase counts.
    StatefulUI::StatefulComponent& point =
        *view.GetInnerComponent(StatefulUI::InnerComponentRole::ProxyResource);
    EXPECT_EQ(StatefulUI::CaptureView(point).texts.at("UpgradeCost"), "FREE");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Tests::Press(point, ButtonRole::ItemAction));
    // Two presses count twice. A free item does not turn into a single purchase, and the card
    // shows the same total as the model.
    EXPECT_EQ(model().data->perkPointsBought->Value(), 2);
    EXPECT_EQ(StatefulUI::CaptureView(point).texts.at("Value"), "x2");
    ASSERT_EQ(shown.containers.at("Perks").size(), 15u);
    // Fetches the live row from its container on every call, so a reference is not kept across an
    // upgrade that may refresh the list.
    const auto perkRow = [&view](int index) -> StatefulUI::StatefulComponent& {
        return *view.GetContainer(StatefulUI::ContainerRole::Perks)->container->instances.data[index].Get();
    };
    EXPECT_EQ(StatefulUI::CaptureView(perkRow(3)).texts.at("UpgradeCost"), "FREE");
    EXPECT_TRUE(Tests::Press(perkRow(3), ButtonRole::Upgrade));
    // Ties row 3 to its perk: pressing that row's button must raise this perk and not a neighbour.
    EXPECT_EQ(gym.repository.Perk("breath_gymnastic")->Level(), 1);
    EXPECT_EQ(StatefulUI::CaptureView(perkRow(3)).texts.at("Level"), "Level 1");
    EXPECT_TRUE(Tests::Press(perkRow(3), ButtonRole::Info));
    EXPECT_TRUE(description.Opened);
    // Compares pointers: the description must show the very perk of the pressed row, not one that
    // merely has equal values.
    EXPECT_EQ(description.model, gym.repository.Perk("breath_gymnastic"));

    // The windows are closed inside the test because the repositories they use are locals, gone
    // before the fixture's TearDown disposes the module.
    module.Close(GymPerkDescriptionPresenter::WindowKey, ctx);
    module.Close(GymUpgradesPresenter::WindowKey, ctx);
    ctx.Unset<GymUpgradeRepository>(&upgrades);
    ctx.Unset<GameResources::ResourcesRepository>(&resources.repository);
    upgrades.Dispose(gym.ctx);
}

}  // namespace
}  // namespace Orvane::Features::Gym

namespace Orvane::Features::Gym {
namespace {

using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;

// The filled share of an image, from 0 for empty to 1 for full, which lets a bar be compared
// directly with a ratio such as energy over its maximum.
float Fill(StatefulComponent& view, StatefulUI::ImageRole role) {
    return view.GetImage(role)->Image->fillAmount();
}

// The HUD's moving parts over one exercise, each settled a quarter second after its change: the weight
// slider between 20 kg and the strength, the zones, the energy bar, the repeats bar, the exercise's
// points, the quality pop-up that fades after a second, pump rage and the records badge.
TEST_F(GymWindowsTest, TheHudsPartsFollowTheExerciseAndEaseIntoPlace) {
    auto& hud = Declare<GymPresenter>(&BuildGymHudWindow);
    Declare<GymExerciseRewardPresenter>(&BuildGymExerciseRewardWindow);
    ASSERT_NE(Game::UI::Open<GymPresenter>(ctx), nullptr);
    StatefulComponent& view = *hud.view->view;
    Engine::Slider& slider = *view.GetSlider(StatefulUI::SliderRole::Weight)->Slider;
    EXPECT_EQ(slider.minValue(), 20.0f);
    EXPECT_EQ(slider.maxValue(), 55.0f);
    EXPECT_EQ(slider.value(), 30.0f);
    // Drags past either end are held to the range: 100 becomes 55 and 10 becomes 20. The last pair
    // is inside the range and passes unchanged, which also brings the weight back to 30.
    for (const auto& [dragged, weight] :
         {std::pair{100.0f, 55.0}, std::pair{10.0f, 20.0}, std::pair{30.0f, 30.0}}) {
        slider.SetValue(dragged);
        EXPECT_EQ(model().data->weight->Value(), weight) << dragged;
    }
    X::SetWeight(model(), 40.0);
    EXPECT_EQ(slider.value(), 40.0f) << "the knob follows the saved weight";
    // Back to 30 kg, since the multiplier of 3.1 expected further down belongs to that weight.
    X::SetWeight(model(), 30.0);

    GymBarView& bar = *view.GetObject(StatefulUI::ObjectRole::Bar)->Object->GetComponent<GymBarView>();
    GymRepeatsBarView& repeats =
        *view.GetObject(StatefulUI::ObjectRole::RepeatsBar)->Object->GetComponent<GymRepeatsBarView>();
    GymQualityView& quality =
        *view.GetObject(StatefulUI::ObjectRole::Quality)->Object->GetComponent<GymQualityView>();
    StatefulComponent& points = *view.GetInnerComponent(InnerComponentRole::ProxyResource);
    // The start prompt blinks while no exercise runs and freezes once one starts.
    GymTapToStart& prompt =
        *view.GetObject(StatefulUI::ObjectRole::Start)->Object->GetComponent<GymTapToStart>();
    Frames(3);
    // The alpha is sampled twice, two frames apart. A difference proves the prompt is moving
    // without tying the test to the shape of the blink.
    const float blinking = prompt.tmp->color.a;
    Frames(2);
    EXPECT_NE(prompt.tmp->color.a, blinking);
    X::StartExercise(model());
    // One frame lets the prompt react to the start; the alpha read after it is the one that must
    // hold.
    Frames(1);
    const float frozen = prompt.tmp->color.a;
    Frames(3);
    EXPECT_EQ(prompt.tmp->color.a, frozen);
    EXPECT_EQ(repeats.tmps[4]->text(), "5") << "the labels show the efficiency list";
    // Energy is not refilled between these repeats, unlike in the reward test, so the energy bar
    // has a real drop to show.
    for (int i = 0; i < 3; ++i) {
        model().pointerVal.Value(0.5f);
        X::StartRepeat(model());
        X::ProcessRepeat(model(), 2.0);
        X::EndRepeat(model(), 0.0);
    }
    EXPECT_EQ(StatefulUI::CaptureView(view).texts.at("Energy"), F(model().data->energy->Value()) + "/60")
        << "the text shows the new energy at once";
    // The text above changed without a frame, but the bars and the pointer ease. Four frames are
    // enough for them to arrive.
    Frames(4);
    EXPECT_NEAR(Fill(view, StatefulUI::ImageRole::Energy), model().data->energy->Value() / 60.0, 1e-6);
    // The zones are centred on the bar, so each edge lies half the chance away from 0.5. A success
    // chance of 0.4, for example, would start its zone at 0.3.
    EXPECT_NEAR(bar.success->anchorMin().x, 0.5f - model().successChance.Value() / 2.0f, 1e-6f);
    EXPECT_NEAR(bar.safety->anchorMax().x, 0.5f + model().safetyChance.Value() / 2.0f, 1e-6f);
    // 150 is two and a half slots of 60: past the first two and halfway into the third.
    EXPECT_EQ(repeats.pointer->anchoredPosition().x, 150.0f) << "halfway into the third slot";
    EXPECT_EQ(repeats.pointerText->text(), "3");
    EXPECT_EQ(StatefulUI::CaptureView(points).state(), "Active");
    // The three good repeats are worth 6 base points, shown beside the multiplier of 30 kg. The
    // trailing space is part of the text.
    EXPECT_EQ(StatefulUI::CaptureView(points).texts.at("Value"), "6 (x3.1) ");
    // One cost is read from the model and expected twice, because a repeat takes the same amount
    // of energy and of stamina.
    const std::string cost = F(model().consumption.Value());
    EXPECT_EQ(quality.tmp->text(), "PERFECT!\n -" + cost + "<sprite=\"Energy\" index=0> -" + cost +
                                       "<sprite=\"Stamina\" index=0>");
    EXPECT_EQ(quality.tmp->color.a, 1.0f);
    Frames(12);
    EXPECT_EQ(quality.tmp->color.a, 0.0f) << "a second of game time, then a quarter second of fading";

    // One number drives two displays: the whole part, 2, is the label and the fraction, 0.25,
    // fills the ring towards the next step. No frame is stepped, so this part does not ease.
    model().pumpRageVisual.Value(2.25f);
    StatefulComponent& pump = *view.GetInnerComponent(InnerComponentRole::PumpRage);
    EXPECT_EQ(Fill(pump, StatefulUI::ImageRole::Progress), 0.25f);
    EXPECT_EQ(StatefulUI::CaptureView(pump).texts.at("Value"), "2");
    StatefulComponent& badge = *view.GetInnerComponent(InnerComponentRole::AchievementsNotif);
    EXPECT_EQ(StatefulUI::CaptureView(badge).state(), "Inactive");
    // 45 passes the 40 kg record, and the badge must light up from this write alone, with the
    // achievements window never opened.
    model().data->maxWeight->Value(45.0);
    EXPECT_EQ(StatefulUI::CaptureView(badge).state(), "Active") << "the 40 kg record waits";
    // The syringe, once its perk has a level, between exercises: the adrenaline held of its capacity.
    StatefulComponent& rush = *view.GetInnerComponent(InnerComponentRole::AdrenalineRush);
    gym.repository.Perk("adrenaline_rush_capacity")->Upgrade();
    // The upgrade by itself is not enough for the widget's text. Reading the stat brings the new
    // capacity of 30 into the model.
    model().Value(Core::StatType::AdrenalineCapacity);  // as the gym's frame step reads it
    EXPECT_EQ(StatefulUI::CaptureView(rush).state(), "Inactive") << "hidden while exercising";
    EXPECT_EQ(StatefulUI::CaptureView(rush).texts.at("Value"), F(model().adrenaline.Value()) + "/30");
    EXPECT_TRUE(Tests::Press(view, ButtonRole::Stop));
    Frames(4);
    EXPECT_EQ(StatefulUI::CaptureView(points).state(), "Inactive") << "the points leave with the reward";
    EXPECT_EQ(repeats.pointer->anchoredPosition().x, 0.0f);
    EXPECT_EQ(StatefulUI::CaptureView(rush).state(), "Active");
    // Using the syringe moves the whole amount: the 12 held become the boost and the store falls
    // to 0, while the capacity stays at 30.
    model().adrenaline.Value(12.0f);
    EXPECT_TRUE(Tests::Press(rush, ButtonRole::ItemAction));
    EXPECT_EQ(model().adrenalineBoost.Value(), 12.0f);
    EXPECT_EQ(StatefulUI::CaptureView(rush).texts.at("Value"), "0/30");
}

// The pointer of the repeats bar stands halfway into the slot of the last repeat, at the bar's start
// for none; slots here are 40 wide.
TEST_F(GymWindowsTest, TheRepeatsPointerSlidesToTheSlotOfTheLastRepeat) {
    // The bar is assembled by hand without a window, so the view's slots, pointer and label are
    // filled in directly. Five slots of 40 make up its width of 200.
    Engine::GameObject* root = Engine::GameObject::Create("Repeats");
    UI::Place(*root, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 40.0f});
    auto& repeats = *root->AddComponent<GymRepeatsBarView>();
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot", &root->transform());
        UI::Place(*slot, {0.0f, 0.0f}, {0.0f, 1.0f}, {40.0f, 0.0f});
        repeats.rts.push_back(Engine::RectTransform::Of(*slot));
    }
    Engine::GameObject* pointer = Engine::GameObject::Create("Pointer", &root->transform());
    UI::Place(*pointer, {0.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 20.0f});
    repeats.pointer = Engine::RectTransform::Of(*pointer);
    repeats.pointerText =
        Engine::GameObject::Create("Text", &pointer->transform())->AddComponent<Engine::RichText>();
    // The target is (repeats - 0.5) x slot width: 3 gives 2.5 x 40 = 100, and none gives 0. Nine
    // repeats exceed the five slots, so the pointer stops in the last one at 4.5 x 40 = 180, while
    // the label still says 9.
    for (const auto& [from, to, x] :
         {std::tuple{0, 3, 100.0f}, std::tuple{3, 0, 0.0f}, std::tuple{0, 9, 180.0f}}) {
        repeats.SetRepeats(from, to);
        // One frame is too short for the slide to finish, so the label must not show the new count
        // yet. Three more complete it.
        Frames(1);
        EXPECT_NE(repeats.pointerText->text(), std::to_string(to))
            << "the count shows once the pointer is there";
        Frames(3);
        EXPECT_EQ(repeats.pointer->anchoredPosition().x, x) << to;
        EXPECT_EQ(repeats.pointerText->text(), std::to_string(to));
    }
}

}  // namespace
}  // namespace Orvane::Features::Gym
