/*
 * Plays destructibles through damage, breaking, cooldown and restart. A Launch stands for one
 * start: it loads saved bytes, creates one crate, and runs the respawn step when a test calls
 * Frame with a time in seconds, so cooldowns are checked to the second without waiting. For a hit,
 * a test sets the crate's health and then calls ApplyDamage, and a break leaves drop and quest
 * commands in the context's bins. Bytes saved from one Launch and given to the next carry the
 * state over a restart. The tests of wobble, apples and target boards also run scene frames with a
 * chosen time step.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/PlayableResources/PlayableResourceRepository.h"
#include "Features/PlayableResources/PlayableResourceSubsystems.h"
#include "Features/PlayableResources/ResourceCore.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Features/Views/UnitView.h"
#include "Game/QuestTriggerCommand.h"
#include "Support/MainSaveTree.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::PlayableResources {
namespace {

// Full health is 10 and the drop is 3 Wood; only the cooldown, in seconds, differs between tests.
PlayableResourceConfig Crate(int64_t cooldown) {
    return {"crate", "Crate", cooldown, 10.0, {GameResources::ResourceData("Wood", 3.0)}};
}

// One launch of the game as far as destructibles go: the save read into a fresh tree, the location's
// one crate created from its placement, and the respawn step run frame by frame.
class Launch {
public:
    // The save is read before the repository starts, and both subsystems wake before the placement
    // is added. The creator's one update directly after the command makes the crate ready for the
    // test, while the respawn step has not run yet. Empty bytes stand for a first start.
    Launch(const std::vector<uint8_t>& saved, const PlayableResourceConfig& config) {
        tree.Build(repository, saved);
        repository.Init(ctx);
        creator.OnAwake(ctx);
        respawn.OnAwake(ctx);
        crate = ResourceCore::Create("Crate");
        ctx.Get<LocationResources>()->resources.push_back({crate, config, "crate_1"});
        Core::Execute(ctx, CreateResourcesCommand{});
        creator.OnUpdate({});
    }
    // The subsystems go before the repository, and the context, declared first, is destroyed after
    // all of them.
    ~Launch() {
        creator.Dispose();
        respawn.Dispose();
        repository.Dispose(ctx);
    }

    // The moment is passed in whole, so a test can jump to any second without moving the clock.
    void Frame(int64_t totalSeconds) {
        Core::UpdateVars vars;
        vars.totalSeconds = totalSeconds;
        respawn.OnUpdate(vars);
    }
    // ApplyDamage takes no amount: it acts on the health it finds, so health has to be set first.
    void Break() {
        crate->Health(0.0);
        crate->ApplyDamage(ctx);
    }
    // Health, hittability and view state must all agree. When they don't, Whole and Broken are
    // both false, so a test asks for the state it expects instead of negating the other.
    bool Whole() const {
        return crate->Health() > 0.0 && crate->Hittable() && crate->ViewState() == ResourceCore::WholeState;
    }
    bool Broken() const {
        return crate->Health() <= 0.0 && !crate->Hittable() &&
               crate->ViewState() == ResourceCore::DestroyedState;
    }

    Core::GameContext ctx;
    PlayableResourceRepository repository;
    Tests::MainSaveTree tree;
    PlayableResourceCreateSubsystem creator;
    PlayableResourceProcessSubsystem respawn;
    ResourceCore* crate = nullptr;
};

class PlayableResourcesTest : public Tests::SceneTest {
protected:
    void SetUp() override { previous_ = Engine::Clock::SetUtc(&utc_); }
    // The override hides the scene fixture's TearDown, so it calls it itself after putting the
    // clock back.
    void TearDown() override {
        Engine::Clock::SetUtc(previous_);
        SceneTest::TearDown();
    }
    // Gives seconds on the same scale as the crate's stored destroyedTime, so the two can be
    // compared directly.
    int64_t Now() const { return Core::FloatExtension::TotalSeconds(utc_.UtcNow()); }

    Engine::ManualUtcClock utc_{Engine::DateTime::FromCivil(2026, 3, 1, 9, 0, 0)};
    const Engine::IUtcClock* previous_ = nullptr;
};

TEST_F(PlayableResourcesTest, ABrokenCrateComesBackAfterItsCooldownAcrossARestart) {
    std::vector<uint8_t> saved;
    int64_t brokeAt = 0;
    {
        Launch first({}, Crate(600));
        EXPECT_TRUE(first.Broken()) << "never broken: health 0 until its first frame";
        // The new crate becomes whole on its first step despite the 600 second cooldown, as there
        // is no break to count from.
        first.Frame(Now());
        ASSERT_TRUE(first.Whole());
        EXPECT_EQ(first.crate->Health(), 10.0);

        first.crate->Health(4.0);
        first.crate->ApplyDamage(first.ctx);
        EXPECT_TRUE(first.Whole()) << "a hit that leaves health breaks nothing";
        EXPECT_EQ(first.ctx.GetBin<ResourceDrops::ResourceDropCommand>().elems.length, 0);

        // Moves the break away from the first frame's time, so the cooldown is seen to count from
        // the break.
        utc_.AdvanceSeconds(30);
        brokeAt = Now();
        first.Break();
        EXPECT_TRUE(first.Broken());
        EXPECT_EQ(first.crate->model->data->destroyedTime->Value(), brokeAt);
        const auto& drops = first.ctx.GetBin<ResourceDrops::ResourceDropCommand>().elems;
        ASSERT_EQ(drops.length, 1);
        EXPECT_FALSE(drops.data[0].instantly);
        ASSERT_EQ(drops.data[0].drop->length, 1);
        EXPECT_EQ(drops.data[0].drop->data[0]->Key(), "Wood");
        EXPECT_EQ(drops.data[0].drop->data[0]->Amount(), 3.0);
        // The trigger is the hash of "Crate", not of the placement's "crate_1", and one break is
        // worth a progress of 1.
        const auto& triggers = first.ctx.GetBin<Quests::QuestTriggerCommand>().elems;
        ASSERT_EQ(triggers.length, 1);
        EXPECT_EQ(triggers.data[0].questTrigger, Core::StringHash("Crate"));
        EXPECT_EQ(triggers.data[0].progress, 1.0);

        first.Frame(brokeAt + 599);
        EXPECT_TRUE(first.Broken());
        // Saved one second before the cooldown ends. The scope then closes, so the first launch is
        // gone before the second begins.
        saved = first.tree.Save();
    }

    Launch second(saved, Crate(600));
    EXPECT_TRUE(second.Broken()) << "saved broken, it must not come back whole and hittable at once";
    // The same break time still counts after the restart: 599 seconds is too early, and the crate
    // returns on second 600 itself.
    second.Frame(brokeAt + 599);
    EXPECT_TRUE(second.Broken());
    second.Frame(brokeAt + 600);
    EXPECT_TRUE(second.Whole());
    EXPECT_EQ(second.crate->Health(), 10.0);
}

TEST_F(PlayableResourcesTest, PartialDamageSurvivesARestart) {
    std::vector<uint8_t> saved;
    {
        Launch first({}, Crate(600));
        first.Frame(Now());
        first.crate->Health(5.0);
        saved = first.tree.Save();
    }
    Launch second(saved, Crate(600));
    // Far beyond the 600 second cooldown, yet health stays at 5: the respawn step restores broken
    // crates and does not heal damaged ones.
    second.Frame(Now() + 10'000);
    EXPECT_TRUE(second.Whole());
    EXPECT_EQ(second.crate->Health(), 5.0);
}

TEST_F(PlayableResourcesTest, ACrateWithoutCooldownIsBackOnTheNextFrame) {
    Launch game({}, Crate(0));
    game.Frame(Now());
    game.Break();
    ASSERT_TRUE(game.Broken());
    // The clock has not moved since the break, so a zero cooldown needs one more step but no time.
    game.Frame(Now());
    EXPECT_TRUE(game.Whole());
}

TEST_F(PlayableResourcesTest, TheConsoleHitsAndListsDestructiblesAndRefusesBrokenOnes) {
    Launch game({}, Crate(600));
    game.Frame(Now());
    Engine::Console& console = Engine::Console::Current();
    // From 10 health this hit leaves 6, so the next one, of 6, lands exactly on zero and breaks
    // the crate.
    console.Execute("hit destructible crate_1 4");
    EXPECT_EQ(console.LastPrinted(), "hit crate_1 for 4: whole");
    console.Execute("hit destructible crate_1 6");
    EXPECT_TRUE(game.Broken());
    console.Execute("print destructibles");
    // The full 600 seconds remain because the clock stands still throughout this test.
    EXPECT_EQ(console.LastPrinted(), "destructibles: crate_1 broken 0/10 (back in 600 s)");
    // A broken crate and an unknown id both raise an error, and the count below shows that the
    // refused hit adds no second drop.
    EXPECT_THROW(console.Execute("hit destructible crate_1 1"), Engine::ConsoleError);
    EXPECT_THROW(console.Execute("hit destructible barrel 1"), Engine::ConsoleError);
    EXPECT_EQ(game.ctx.GetBin<ResourceDrops::ResourceDropCommand>().elems.length, 1) << "one break, one drop";
}

}  // namespace
}  // namespace Orvane::Features::PlayableResources

namespace Orvane::Features::PlayableResources {
namespace {

// Roll is the turn about the z axis; glm gives it in radians.
float RollDegrees(const Engine::Transform& t) {
    return glm::degrees(glm::roll(t.localRotation()));
}

// A hit tilts the crate 30 degrees at once and it springs back upright within 0.3 s; a second hit during
// the wobble starts from the tilt it finds and still ends where the crate rested.
TEST_F(PlayableResourcesTest, AHitWobblesTheCrateBackUprightWithinThreeTenthsOfASecond) {
    Launch game({}, Crate(600));
    game.Frame(Now());
    // With no time passing, the tilt can be read at its full size before it starts to spring back.
    Engine::Time::Mutable().deltaTime = 0.0f;
    Engine::Transform& crate = game.crate->transform();
    // Leaves 8 of 10 health, so the crate wobbles without breaking.
    game.crate->Health(8.0);
    game.crate->ApplyDamage(game.ctx);
    EXPECT_NEAR(RollDegrees(crate), -30.0f, 0.5f);
    Engine::Time::Mutable().deltaTime = 0.01f;
    Frame();
    const float during = RollDegrees(crate);
    EXPECT_GT(during, -30.0f);
    // Health is unchanged since the first hit: ApplyDamage alone starts the tilt again.
    game.crate->ApplyDamage(game.ctx);
    EXPECT_LT(RollDegrees(crate), during) << "tilted again from where it was";
    // Forty frames of 0.01 s make 0.4 s, longer than the 0.3 s the wobble may take.
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    // The time state is shared, so the default is put back for the code that runs afterwards.
    Engine::Time::Mutable() = Engine::TimeState{};
    EXPECT_TRUE(game.Whole());
    EXPECT_NEAR(RollDegrees(crate), 0.0f, 1.0f) << "back where it rested, not left crooked";
}

}  // namespace
}  // namespace Orvane::Features::PlayableResources

namespace Orvane::Features::PlayableResources {
namespace {

// A broken tree drops its apples at once and grows them back when it is whole again; a shot-down
// target's board falls back and stands up again.
TEST_F(PlayableResourcesTest, BrokenTreesDropTheirApplesAndTargetsFallBackUntilTheyAreWhole) {
    Engine::Time::Mutable().deltaTime = 0.05f;
    ResourceCore* tree = ResourceCore::Create("tree", nullptr, ResourceCore::LookOf("Tree"));
    ResourceCore* target = ResourceCore::Create("target", nullptr, ResourceCore::LookOf("Target"));
    // The look chosen by name decides the view's type; a cast to another type gives null, which
    // the asserts below catch.
    auto* apples = dynamic_cast<Views::TreeView*>(tree->unitView.Get());
    auto* board = dynamic_cast<Views::TargetView*>(target->unitView.Get());
    ASSERT_NE(apples, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(apples->apples.empty());
    // Broken comes first, so the second pass shows a real return from that state and not merely
    // the starting pose.
    for (const bool whole : {false, true}) {
        const int32_t state = whole ? ResourceCore::WholeState : ResourceCore::DestroyedState;
        tree->ShowState(state);
        target->ShowState(state);
        // Twenty frames of 0.05 s give each change one second to finish.
        for (int frame = 0; frame < 20; ++frame)
            Frame();
        for (const Engine::Transform* apple : apples->apples)
            EXPECT_FLOAT_EQ(apple->localScale().x, whole ? 1.0f : 0.0f) << whole;
        // A fallen board lies at a pitch of -90 degrees, and a standing one is back at 0.
        EXPECT_NEAR(glm::degrees(glm::pitch(board->target->localRotation())), whole ? 0.0f : -90.0f, 0.5f)
            << whole;
    }
    Engine::Time::Mutable() = Engine::TimeState{};
}

}  // namespace
}  // namespace Orvane::Features::PlayableResources
