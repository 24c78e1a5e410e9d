/*
 * Plays the pop-up queue in the booted game: processes are executed on the context, frames are
 * run, and the test watches which windows open, in what order and after how long. A pop-up that is
 * not forced waits until the character has gone three seconds without a hit, and queued pop-ups
 * then take turns. Reward windows stay until they are closed, while messages and merge windows
 * close themselves. Tests that follow a reward therefore tap Close through the console before they
 * expect the next window. The character, the simulation and the time scale are shared state, which
 * the fixture puts back after each test.
 */
#include "Features/GameReward/Private/PopUpProcessSubsystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Console/Console.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameReward/Private/MergePopUpPresenters.h"
#include "Features/GameReward/Private/RewardPresenters.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Items/ItemModel.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::GameReward {

// The pop-ups are windows of the kit throughout.
using namespace UI;
namespace {

using StatefulUI::ButtonRole;

// A reward with nothing behind it: the windows only show it.
class PlainReward final : public GameReward::RewardOf<PlainReward> {
public:
    explicit PlainReward(std::string name = "Plain") : key_(std::move(name)) {}
    const std::string& Icon() const override { return icon_; }
    void Icon(std::string icon) override { icon_ = std::move(icon); }
    // Amount and rarity are fixed and their setters ignore what they are given, so changing either
    // on this reward has no effect.
    double Amount() const override { return 1.0; }
    void Amount(double) override {}
    const std::string& Key() const override { return key_; }
    void Key(std::string key) override { key_ = std::move(key); }
    std::string VisualName() const override { return key_; }
    Inventory::Rarity Rarity() const override { return Inventory::Rarity::Common; }
    void Rarity(Inventory::Rarity) override {}
    void Construct(Core::GameContext&) override {}
    void Apply(Core::GameContext&) override {}
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}

private:
    std::string key_;
    std::string icon_;
};

// Without a delay argument the process carries no present delay at all, which is not the same as a
// delay of zero seconds.
RewardProcess RewardOf(bool force, std::optional<float> presentDelay = std::nullopt) {
    RewardProcess process;
    process.reward = PlainReward();
    process.force = force;
    process.presentDelay = presentDelay;
    return process;
}

std::shared_ptr<GameReward::RewardList> ListOf(int32_t count, bool* released = nullptr) {
    auto* list = new GameReward::RewardList();
    for (int32_t i = 0; i < count; ++i)
        // Appended rather than `"R" + std::to_string(i)`: GCC 12's optimiser takes the insert at the
        // front of that sum for a copy of more than any object can hold (-Wstringop-overflow).
        Core::Add(*list, GameReward::Reward(PlainReward(std::string("R").append(std::to_string(i)))));
    // The deleter runs when the last owner lets go of the list, so the flag tells when the pop-up
    // has dropped its share. The bool has to outlive every owner, since the deleter writes to it.
    return std::shared_ptr<GameReward::RewardList>(list, [released](GameReward::RewardList* gone) {
        if (released != nullptr)
            *released = true;
        delete gone;
    });
}

// The booted game with its shipped windows and pop-up runners.
class PopUpProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        // The context belongs to the boot object, so it exists only once the game has been booted.
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UIModule>();
        ASSERT_NE(ui, nullptr);
        // Output is thrown away because Run reads each answer from LastPrinted.
        console.SetOutput([](std::string_view) {});
    }
    void TearDown() override {
        // The time scale is static, so the slow motion of one test would otherwise carry over into
        // the next.
        Engine::Time::SetTimeScale(1.0f);
        if (character != nullptr)
            Core::Remove(ctx->GetBin<Character::CharacterCore*>(), character);
        // The context holds a plain pointer to this fixture's member, which is destroyed before
        // `game`. It is cleared only if the test put it there, so another registered simulation is
        // left in place.
        if (ctx->Find<Simulation::SimulationSubsystem>() == &simulation)
            ctx->Set<Simulation::SimulationSubsystem>(nullptr);
    }
    // The player's character (the one the start-up assembled while it stands), last hit just now.
    void HitCharacter() {
        // The character is looked up once and kept, so repeated hits reach the same one. When the
        // start-up has left none, a bare object with the component is registered instead.
        Core::Bin<Character::CharacterCore*>& characters = ctx->GetBin<Character::CharacterCore*>();
        if (character == nullptr && characters.elems.length > 0)
            character = characters.elems.data[0];
        if (character == nullptr) {
            Engine::GameObject* body = Engine::GameObject::Create("Player");
            character = body->AddComponent<Character::CharacterCore>();
            Core::Add(characters, character);
        }
        // The hit is stamped in scaled game time, and the three seconds of waiting count from the
        // latest stamp.
        character->lastAttack = Engine::Time::time();
    }
    bool Shown(const char* key) const { return ui->Get(key)->Opened; }
    // Frames until the window shows, at most `seconds`; the scaled seconds it took.
    double SecondsUntilShown(const char* key, double seconds) {
        const double start = Engine::Time::time();
        // The window is checked before each frame, so one that is already open gives 0 without
        // running any.
        for (int32_t frame = 0; frame < seconds / Tests::GameHarness::FrameStep && !Shown(key); ++frame)
            game.RunFrames(1);
        // A window that did not open within the limit gives -1, which is why callers compare the
        // result with a lower bound.
        return Shown(key) ? Engine::Time::time() - start : -1.0;
    }
    std::string Run(const std::string& line) {
        console.Execute(line);
        return console.LastPrinted();
    }
    StatefulUI::ViewCapture Capture(const char* key) {
        return StatefulUI::CaptureView(*ui->Get(key)->view->view);
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UIModule* ui = nullptr;
    Character::CharacterCore* character = nullptr;
    Simulation::SimulationSubsystem simulation;
    // This refers to the current console, not to one owned by the fixture, so the output set in
    // SetUp applies to that shared object.
    Engine::Console& console = Engine::Console::Current();
};

TEST_F(PopUpProcessesTest, RewardsWaitThreeSecondsAfterTheLastHitUnlessForced) {
    HitCharacter();
    Core::ExecuteProcess(*ctx, RewardOf(false));
    game.AdvanceSeconds(2.0);
    EXPECT_FALSE(Shown("Reward"));
    // Two of the three seconds have passed. If this hit did not restart the wait, the window would
    // open after one more second, and the lower bound of 3 below would fail.
    HitCharacter();  // the fight goes on: the wait starts again
    const double waited = SecondsUntilShown("Reward", 4.0);
    // The small tolerance absorbs the rounding that builds up when many frame steps are added.
    EXPECT_GE(waited, 3.0 - 1e-6);
    EXPECT_LT(waited, 3.1);
    EXPECT_EQ(Run("tap Close"), "tapped Close of Reward");

    HitCharacter();
    Core::ExecuteProcess(*ctx, RewardOf(true));
    EXPECT_LT(SecondsUntilShown("Reward", 0.1), 0.1) << "forced: at once, mid-fight";
    // The answer names the window that was on top, so it also proves that the forced reward did
    // open.
    EXPECT_EQ(Run("tap Close"), "tapped Close of Reward");

    // The list waits the same way; a character that is gone holds nothing up.
    HitCharacter();
    RewardsProcess list;
    list.rewards = ListOf(1);
    Core::ExecuteProcess(*ctx, list);
    game.AdvanceSeconds(1.0);
    EXPECT_FALSE(Shown("Rewards"));
    // Only one of the three seconds has passed here. The list can show two frames later only
    // because a destroyed character no longer counts as being in a fight.
    Engine::Destroy(&character->gameObject());
    game.RunFrames(2);
    EXPECT_TRUE(Shown("Rewards"));
    // The bin still holds the pointer to the destroyed character. It is taken out and forgotten
    // here, so that TearDown does not try again.
    Core::Remove(ctx->GetBin<Character::CharacterCore*>(), character);
    character = nullptr;
}

TEST_F(PopUpProcessesTest, ThePresentDelayRunsInUnscaledTimeAndForceSkipsIt) {
    // At a tenth of the speed, the two seconds of delay take only about 0.2 seconds of game time,
    // which the bound of 0.5 below relies on.
    Engine::Time::SetTimeScale(0.1f);  // slow motion
    Core::ExecuteProcess(*ctx, RewardOf(false, 2.0f));
    const double start = Engine::Time::unscaledTime();
    const double scaledStart = Engine::Time::time();
    // SecondsUntilShown reports scaled seconds, so this loop keeps its own unscaled clock. It
    // gives up after 3 seconds, and the assertion after it then fails.
    while (!Shown("Reward") && Engine::Time::unscaledTime() - start < 3.0)
        game.RunFrames(1);
    ASSERT_TRUE(Shown("Reward"));
    EXPECT_GE(Engine::Time::unscaledTime() - start, 2.0);
    EXPECT_LT(Engine::Time::unscaledTime() - start, 2.1);
    EXPECT_LT(Engine::Time::time() - scaledStart, 0.5) << "the game ran slowed down meanwhile";
    EXPECT_EQ(Run("tap Close"), "tapped Close of Reward");

    Core::ExecuteProcess(*ctx, RewardOf(true, 2.0f));
    // Three frames are far less than the two seconds of delay, even though slow motion is still
    // on.
    game.RunFrames(3);
    EXPECT_TRUE(Shown("Reward"));
}

TEST_F(PopUpProcessesTest, WhileTheEconomyBotWorksSingleRewardsAreSkippedAndListsStillShow) {
    simulation.isWorking = true;
    ctx->Set<Simulation::SimulationSubsystem>(&simulation);
    // Forced, so that neither a recent hit nor a delay could be the reason why it stays away.
    Core::ExecuteProcess(*ctx, RewardOf(true));
    RewardsProcess list;
    list.rewards = ListOf(1);
    // Forced as well, so that five frames are enough for its turn to come.
    list.force = true;
    Core::ExecuteProcess(*ctx, list);
    game.RunFrames(5);
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_TRUE(Shown("Rewards")) << "the skipped reward let the list have its turn";
}

TEST_F(PopUpProcessesTest, PopUpsTakeTurnsAndNeverOverlap) {
    MessagePopUpProcess message;
    message.message = "GYM_UNLOCK";
    Core::ExecuteProcess(*ctx, message);
    Core::ExecuteProcess(*ctx, RewardOf(true));
    RewardsProcess list;
    list.rewards = ListOf(2);
    list.force = true;
    Core::ExecuteProcess(*ctx, list);
    game.RunFrames(1);
    // The message is already showing and so no longer counts as queued, while the two behind it
    // count one each.
    EXPECT_EQ(Run("print popups"),
              "popups queued: PopUp 0, Reward 1, Rewards 1, MergeReward 0; shown: PopUp");

    std::vector<std::string> order;
    // Looks at the windows after every single frame, so even an overlap of one frame is caught. A
    // window is noted only when it differs from the last one noted, which leaves one entry per
    // turn.
    const auto watch = [&](double seconds) {
        for (int32_t frame = 0; frame < seconds / Tests::GameHarness::FrameStep; ++frame) {
            game.RunFrames(1);
            int32_t open = 0;
            for (const char* key : {"PopUp", "Reward", "Rewards"})
                if (Shown(key)) {
                    ++open;
                    if (order.empty() || order.back() != key)
                        order.emplace_back(key);
                }
            ASSERT_LE(open, 1) << "two pop-ups at once";
        }
    };
    // Half of the message's one second has passed after this. The next full second takes it past
    // its end and into the reward's turn.
    watch(0.5);
    EXPECT_TRUE(Shown("PopUp"));
    watch(1.0);
    EXPECT_TRUE(Shown("Reward"));
    EXPECT_EQ(Run("print popups"),
              "popups queued: PopUp 0, Reward 0, Rewards 1, MergeReward 0; shown: Reward");
    // The reward has no time limit, so five more seconds change nothing, and the list behind it
    // keeps waiting.
    watch(5.0);
    EXPECT_TRUE(Shown("Reward")) << "until the player closes it";
    EXPECT_EQ(Run("tap Close"), "tapped Close of Reward");
    watch(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"PopUp", "Reward", "Rewards"}));
    EXPECT_EQ(Run("print popups"),
              "popups queued: PopUp 0, Reward 0, Rewards 0, MergeReward 0; shown: Rewards");
}

TEST_F(PopUpProcessesTest, TheListShowsItsEntriesOneByOneThenLetsThePlayerClose) {
    bool released = false;
    RewardsProcess list;
    list.rewards = ListOf(4, &released);
    list.force = true;
    list.withRelease = true;
    Core::ExecuteProcess(*ctx, list);
    // Gives up the test's own share of the list. Otherwise `released` could not turn true while
    // this function runs.
    list.rewards.reset();
    game.RunFrames(2);
    ASSERT_TRUE(Shown("Rewards"));
    // Takes a new capture on each call, because a capture is a snapshot and does not follow the
    // window.
    const auto states = [&] {
        std::vector<std::string> shown;
        const StatefulUI::ViewCapture capture = Capture("Rewards");
        for (const auto& item : capture.containers.at("Items"))
            shown.push_back(item.state());
        return shown;
    };
    auto* presenter = ui->Get<RewardsPresenter>("Rewards");
    Engine::Button* close = presenter->view->view->GetButton(ButtonRole::Close)->Button.Get();
    EXPECT_EQ(states(), (std::vector<std::string>(4, "Inactive")));
    // Close stays locked until every entry has been shown, so a player cannot dismiss rewards
    // unseen.
    EXPECT_FALSE(close->interactable);
    // Just long enough for the first entry and too short for the second.
    game.AdvanceSeconds(0.21);
    EXPECT_EQ(states(), (std::vector<std::string>{"Active", "Inactive", "Inactive", "Inactive"}));
    EXPECT_EQ(Run("tap Skip"), "tapped Skip of Rewards");
    EXPECT_FALSE(released);
    // Without the skip only the second entry would have followed by now. Skipping does not cut the
    // running wait short; it drops the waits after it, so entries two to four appear together.
    game.AdvanceSeconds(0.21);  // the wait in progress ends, then the rest at once
    EXPECT_EQ(states(), (std::vector<std::string>(4, "Active")));
    EXPECT_TRUE(close->interactable);
    // The list is let go once its entries are on screen, while the window itself is still open.
    EXPECT_TRUE(released) << "back to its pool once shown";
    EXPECT_EQ(Run("tap Close"), "tapped Close of Rewards");
    EXPECT_FALSE(Shown("Rewards"));
}

TEST_F(PopUpProcessesTest, AListWindowClosedMidWayLeavesTheNextOpeningAlone) {
    const auto queue = [&](int32_t count) {
        RewardsProcess list;
        list.rewards = ListOf(count);
        list.force = true;
        Core::ExecuteProcess(*ctx, list);
    };
    const auto active = [&] {
        const StatefulUI::ViewCapture capture = Capture("Rewards");
        int32_t shown = 0;
        // The comparison adds 1 for each entry in the Active state and 0 for the others.
        for (const auto& item : capture.containers.at("Items"))
            shown += item.state() == "Active";
        return shown;
    };
    queue(4);
    game.AdvanceSeconds(0.25);
    ASSERT_EQ(active(), 1);
    // One of four entries is out at this point, so the first opening still has three left to show.
    ui->Close("Rewards", *ctx);  // going back closes it before its end
    queue(3);
    game.RunFrames(2);
    ASSERT_TRUE(Shown("Rewards"));
    game.AdvanceSeconds(0.25);
    // Had the first opening kept running, its entries would be shown on top of this one and the
    // count would pass 1 too early.
    EXPECT_EQ(active(), 1) << "only the new opening shows its entries";
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(active(), 3);
    EXPECT_EQ(Run("tap Close"), "tapped Close of Rewards");

    // Opened without a list, it can be closed at once.
    ui->Get<RewardsPresenter>("Rewards")->SetReward(nullptr, false);
    EXPECT_EQ(Run("open Rewards"), "opened Rewards (sorting order 2)") << "above the heads-up display";
    game.RunFrames(1);
    EXPECT_EQ(Run("tap Close"), "tapped Close of Rewards");
}

TEST_F(PopUpProcessesTest, TheMessageShowsForOneSecond) {
    MessagePopUpProcess message;
    // An unknown phrase is shown as "---", which makes the expected text independent of any
    // translation.
    message.message = "NO SUCH PHRASE";
    Core::ExecuteProcess(*ctx, message);
    game.RunFrames(1);
    ASSERT_TRUE(Shown("PopUp"));
    EXPECT_EQ(Run("print view PopUp"), "view PopUp:\ntext Description = \"---\"");
    // With the first frame this stays just under one second; the 0.15 that follows takes the total
    // past it.
    game.AdvanceSeconds(0.9);
    EXPECT_TRUE(Shown("PopUp"));
    game.AdvanceSeconds(0.15);
    EXPECT_FALSE(Shown("PopUp"));
}

// Only the first element names a registered icon. The numbered ones are unknown on purpose, so one
// merge covers both the found and the missing picture.
MergeRewardProcess MergeOf(int32_t count, bool force = true) {
    MergeRewardProcess process;
    process.force = force;
    for (int32_t i = 0; i < count; ++i)
        process.elements.push_back({i == 0 ? "Bank_Icon" : "Not_An_Icon_" + std::to_string(i), 0.0f});
    return process;
}

std::vector<StatefulUI::StatefulComponent*> MergeEntries(UIModule& ui) {
    StatefulUI::BaseContainerView* items = ui.Get(MergeRewardPresenter::WindowKey)
                                               ->view->view->GetContainer(StatefulUI::ContainerRole::Items)
                                               ->container;
    std::vector<StatefulUI::StatefulComponent*> entries;
    // Only the first instancesNum instances belong to the current opening. The pointers are
    // borrowed from the window's container, so they are fetched anew for each opening under test.
    for (int32_t i = 0; i < items->instancesNum; ++i)
        entries.push_back(items->instances.data[i].Get());
    return entries;
}

// The entry must have an object for the role, since both steps are dereferenced unchecked.
Engine::GameObject& Part(StatefulUI::StatefulComponent& entry, StatefulUI::ObjectRole role) {
    return *entry.GetObject(role)->Object.Get();
}

// The columns depend on one another. The angle step is 360 / count: 120 for 3 and 72 for 5. The
// speed lets flights of half a second each fill exactly D: 3 * 0.5 / 1.0 = 1.5 and 5 * 0.5 / 2.0 =
// 1.25.
struct MergeTiming {
    int32_t count;
    double angleStep;
    double total;  // D
    float speed;
};

// Combines the booted fixture with a timing record as parameter, so each record runs in a game of
// its own.
class MergeTimingTest : public PopUpProcessesTest, public ::testing::WithParamInterface<MergeTiming> {};

// The icons stand on the ring in order from the top, counter-clockwise; after 2 D the flights start, one
// after another at the sequence's speed, and the window closes itself after 3 D.
TEST_P(MergeTimingTest, IconsStandOnTheRingThenFlyInTurnAndTheWindowClosesItself) {
    const MergeTiming timing = GetParam();
    Core::ExecuteProcess(*ctx, MergeOf(timing.count));
    ASSERT_GE(SecondsUntilShown(MergeRewardPresenter::WindowKey, 0.5), 0.0);
    // The landing and closing times below are measured from this moment, when the window was first
    // seen open.
    const double opened = Engine::Time::time();
    auto* presenter = ui->Get<MergeRewardPresenter>(MergeRewardPresenter::WindowKey);
    EXPECT_FALSE(presenter->withRelease);
    EXPECT_EQ(MergeRewardPresenter::TotalSeconds(timing.count), timing.total);

    const std::vector<StatefulUI::StatefulComponent*> entries = MergeEntries(*ui);
    // Fatal, because the loops below index the entries by the count from the record.
    ASSERT_EQ(entries.size(), static_cast<size_t>(timing.count));
    for (int32_t i = 0; i < timing.count; ++i) {
        const Engine::Vector2 at =
            Engine::RectTransform::Of(Part(*entries[i], StatefulUI::ObjectRole::Target))->anchoredPosition();
        // The distance from the centre may lie anywhere between 280 and 320, so only the range is
        // checked, while the angle is checked exactly.
        const double radius = std::hypot(at.x, at.y);
        EXPECT_GE(radius, 280.0 - 1e-3);
        EXPECT_LE(radius, 320.0 + 1e-3);
        // Angle from the top, counter-clockwise.
        double angle = std::atan2(-at.x, at.y) * 180.0 / std::numbers::pi;
        // With -x and y as arguments, atan2 gives 0 at the top and 90 at the left, but negative
        // angles on the right: the third of three icons, at 240, comes out as -120. The small
        // threshold keeps a top icon that rounding puts just below 0 from turning into 360.
        if (angle < -1e-3)
            angle += 360.0;
        EXPECT_NEAR(angle, i * timing.angleStep, 1e-2) << "entry " << i;
    }
    // Registered icons are shown; an unknown key keeps the template's picture.
    const auto icon = [&](int32_t i) {
        return entries[i]->GetImage(StatefulUI::ImageRole::Icon)->Image.Get()->sprite;
    };
    EXPECT_EQ(icon(0), "UI/Icons/All/Bank_Icon");
    EXPECT_EQ(icon(1), "");

    // Each flight lands at 2 D + (i + 1) * 0.5 / speed; the window closes at 3 D.
    std::vector<double> landed(entries.size(), -1.0);
    // Times start at -1, meaning not seen yet, so that each event is recorded only once.
    double closed = -1.0;
    // Ends when the window closes, or one second after it should have: after 4 seconds for three
    // icons and 7 for five.
    for (int32_t frame = 0;
         frame < (3.0 * timing.total + 1.0) / Tests::GameHarness::FrameStep && closed < 0.0; ++frame) {
        game.RunFrames(1);
        const double now = Engine::Time::time() - opened;
        // An entry counts as landed in the first frame in which its object is switched off.
        for (size_t i = 0; i < entries.size(); ++i)
            if (landed[i] < 0.0 && !entries[i]->gameObject().activeSelf())
                landed[i] = now;
        // A scale of exactly 1 stands for a target that has not been animated yet. The margin of
        // 0.02 keeps the frames right around 2 D out of the check.
        if (now < 2.0 * timing.total - 0.02) {
            ASSERT_FLOAT_EQ(Part(*entries.back(), StatefulUI::ObjectRole::Target).transform().localScale().x,
                            1.0f)
                << "nothing flies before the start delay, at " << now;
        }
        // Checked after the landings, so an entry that lands in the closing frame is still
        // recorded before the loop ends.
        if (!Shown(MergeRewardPresenter::WindowKey))
            closed = now;
    }
    const double frame = Tests::GameHarness::FrameStep;
    // For three icons this expects about 2.33, 2.67 and 3.0 seconds, for five 4.4, 4.8, 5.2, 5.6
    // and 6.0. The last landing thus falls together with the closing at 3 D. Events are only seen
    // at frame ends, so the tolerances are given in frames.
    for (size_t i = 0; i < landed.size(); ++i)
        EXPECT_NEAR(landed[i], 2.0 * timing.total + (i + 1) * 0.5 / timing.speed, 2.0 * frame)
            << "entry " << i;
    EXPECT_NEAR(closed, 3.0 * timing.total, 3.0 * frame);
}

INSTANTIATE_TEST_SUITE_P(Elements, MergeTimingTest,
                         ::testing::Values(MergeTiming{3, 120.0, 1.0, 1.5f},
                                           MergeTiming{5, 72.0, 2.0, 1.25f}),
                         // Named, so that test names do not carry the record's padding bytes.
                         [](const ::testing::TestParamInfo<MergeTiming>& info) {
                             // Gives the names 3Icons and 5Icons, which must differ within the
                             // suite.
                             return std::to_string(info.param.count) + "Icons";
                         });

TEST_F(PopUpProcessesTest, AMergeWaitsThreeSecondsAfterTheLastHitAndHoldsBackLaterPopUps) {
    HitCharacter();
    Core::ExecuteProcess(*ctx, MergeOf(3, false));
    // Forced, yet it has to wait: force skips a pop-up's own waiting, not its place in the queue.
    Core::ExecuteProcess(*ctx, RewardOf(true));
    game.AdvanceSeconds(2.0);
    EXPECT_FALSE(Shown(MergeRewardPresenter::WindowKey));
    const double waited = SecondsUntilShown(MergeRewardPresenter::WindowKey, 2.0);
    // Two seconds since the hit are already gone, so just one of the three is left.
    EXPECT_GE(waited, 1.0 - 1e-6);
    EXPECT_LT(waited, 1.1);
    EXPECT_EQ(Run("print popups"),
              "popups queued: PopUp 0, Reward 1, Rewards 0, MergeReward 0; shown: MergeReward");
    // Three icons make D one second, so the merge window closes after 3 seconds. At 2.5 it is
    // still open, and the reward follows within the next second.
    game.AdvanceSeconds(2.5);
    EXPECT_FALSE(Shown("Reward")) << "the merged item after its animation";
    EXPECT_GE(SecondsUntilShown("Reward", 1.0), 0.0);
    EXPECT_FALSE(Shown(MergeRewardPresenter::WindowKey));
}

// A merge with nothing to show still opens and closes its window instead of failing on a zero speed.
TEST_F(PopUpProcessesTest, AMergeWithoutElementsClosesItself) {
    Core::ExecuteProcess(*ctx, MergeOf(0));
    // The lower bound rejects the -1 of a window that did not open, so the closing checked below
    // is a real one.
    ASSERT_GE(SecondsUntilShown(MergeRewardPresenter::WindowKey, 0.5), 0.0);
    EXPECT_TRUE(MergeEntries(*ui).empty());
    game.AdvanceSeconds(3.1);
    EXPECT_FALSE(Shown(MergeRewardPresenter::WindowKey));
}

// The window also waits for its own designer sequence, when one plays, before it closes.
TEST_F(PopUpProcessesTest, TheMergeWindowWaitsForItsPlayingSequence) {
    Core::ExecuteProcess(*ctx, MergeOf(3));
    ASSERT_GE(SecondsUntilShown(MergeRewardPresenter::WindowKey, 0.5), 0.0);
    Engine::AnimationSequence* merged = ui->Get(MergeRewardPresenter::WindowKey)
                                            ->view->view->GetSequencer(StatefulUI::SequenceRole::RewardItem)
                                            ->sequencer.Get();
    // Longer than the 3 seconds after which a window with three icons would close by itself, so
    // only the sequence can hold it open.
    merged->duration = 5.0f;
    merged->Play();
    // At 4.5 seconds the window is past its own end but the sequence still plays; 0.6 more takes
    // it past 5 and lets the window close.
    game.AdvanceSeconds(4.5);
    EXPECT_TRUE(Shown(MergeRewardPresenter::WindowKey));
    game.AdvanceSeconds(0.6);
    EXPECT_FALSE(Shown(MergeRewardPresenter::WindowKey));
}

// A window closed before its animation is over is left alone by it when opened again.
TEST_F(PopUpProcessesTest, AMergeWindowClosedEarlyLeavesTheNextOpeningAlone) {
    Core::ExecuteProcess(*ctx, MergeOf(3));
    ASSERT_GE(SecondsUntilShown(MergeRewardPresenter::WindowKey, 0.5), 0.0);
    auto* presenter = ui->Get<MergeRewardPresenter>(MergeRewardPresenter::WindowKey);
    // Keeps a handle to the first sequence, because the presenter holds a new one after the second
    // opening.
    const Engine::Tween first = presenter->cachedSequence;
    ui->Close(*presenter, *ctx);
    game.RunFrames(2);
    // Five icons instead of three give a different closing time: 3 * 2.0 = 6 seconds instead of 3,
    // which tells the two openings apart.
    Core::ExecuteProcess(*ctx, MergeOf(5));
    ASSERT_GE(SecondsUntilShown(MergeRewardPresenter::WindowKey, 1.0), 0.0);
    EXPECT_FALSE(first.IsActive()) << "the previous sequence is killed";
    // By now the first opening's 3 seconds are long over, so a leftover end of it would have
    // closed this window. The 2.2 that follow reach 6.2, just past its own end.
    game.AdvanceSeconds(4.0);
    EXPECT_TRUE(Shown(MergeRewardPresenter::WindowKey)) << "the first opening's end closes nothing";
    game.AdvanceSeconds(2.2);
    EXPECT_FALSE(Shown(MergeRewardPresenter::WindowKey));
}

TEST_F(PopUpProcessesTest, TheAbilityPopUpShowsTheItemAndEndsItsTurnAtOnce) {
    Items::ItemStaticData data;
    data.key = "Knife";
    data.icon = "Bank_Icon";
    data.visualName = "NoSuchItem";
    Items::ItemModel item;
    // The model refers to the data by pointer, and the process to the model in the same way, so
    // both locals have to live until the pop-up is done with them.
    item.staticData = &data;
    ItemAbilityPopUpProcess process;
    process.model = &item;
    Core::ExecuteProcess(*ctx, process);
    MessagePopUpProcess message;
    message.message = "GYM_UNLOCK";
    Core::ExecuteProcess(*ctx, message);
    ASSERT_GE(SecondsUntilShown(ItemAbilityPopUpPresenter::WindowKey, 0.2), 0.0);
    game.RunFrames(2);
    // Messages and rewards hold the queue until they close; this pop-up gives up its turn when it
    // opens, so both windows are up together.
    EXPECT_TRUE(Shown("PopUp")) << "the queue goes on while the pop-up stays";
    StatefulUI::StatefulComponent& view = *ui->Get(ItemAbilityPopUpPresenter::WindowKey)->view->view;
    EXPECT_EQ(view.GetText(StatefulUI::TextRole::Description)->RichLabel.Get()->text(), "---");
    EXPECT_EQ(view.GetImage(StatefulUI::ImageRole::Icon)->Image.Get()->sprite, "UI/Icons/All/Bank_Icon");
    // Exactly one play for one opening: a second start of the opening animation would count 2.
    EXPECT_EQ(view.GetSequencer(StatefulUI::SequenceRole::PopUpOpen)->sequencer.Get()->playCount(), 1);
    // Outlasts the one-second message, so the tap that follows reaches the ability pop-up and not
    // the message.
    game.AdvanceSeconds(1.2);
    EXPECT_EQ(Run("tap Close"), "tapped Close of ItemAbilityPopUp");
    EXPECT_FALSE(Shown(ItemAbilityPopUpPresenter::WindowKey));
}

}  // namespace
}  // namespace Orvane::Features::GameReward
