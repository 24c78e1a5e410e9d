/*
 * Runs the drop pipeline on a small scene without the booted game: a command becomes pooled views,
 * each view pops out along an arc, rests, flies to the player and grants its reward on arrival.
 * The spawner and the flyer are updated by one frame loop, which a driver steps by a fixed 0.05 s,
 * so times can be turned into frame counts. The rewards count their grants in a shared integer,
 * which shows whether a drop paid out never, once or twice. The tests read progress from the bin
 * of resting views, the enabled renderers and the pool.
 */
#include "Features/ResourceDrops/ResourceDropSubsystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/FrameDriver.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/ResourceDrops/DropView.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::ResourceDrops {
namespace {

using Engine::Vector3;

// A reward that counts its grants.
class CountedReward final : public GameReward::RewardOf<CountedReward> {
public:
    // The count is held by pointer, so a copied or moved reward still adds to the same integer.
    // That integer has to outlive the reward.
    explicit CountedReward(int* applied, double amount = 5.0) : applied_(applied), amount_(amount) {}

    const std::string& Icon() const override { return icon_; }
    void Icon(std::string icon) override { icon_ = std::move(icon); }
    double Amount() const override { return amount_; }
    void Amount(double amount) override { amount_ = amount; }
    const std::string& Key() const override { return icon_; }
    void Key(std::string) override {}
    std::string VisualName() const override { return "counted"; }
    Inventory::Rarity Rarity() const override { return Inventory::Rarity::Common; }
    void Rarity(Inventory::Rarity) override {}
    void Construct(Core::GameContext&) override {}
    void Apply(Core::GameContext&) override { ++*applied_; }
    void ShowIfUnique(Core::GameContext&) override {}
    // Counts like Apply, so a grant is seen whichever of the two ways the drop takes.
    void ApplySilent(Core::GameContext&) override { ++*applied_; }

private:
    int* applied_;
    double amount_;
    std::string icon_;
};

// Holds the whole pipeline as members and a player standing 10 units from where the drops appear.
// The commands, the resting views and the character are shared through ctx.
class ResourceDropsTest : public Tests::SceneTest {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        driver.SetFrameStep(Step);
        // The template has to be registered under its name before the provider is asked for the
        // asset of that name on the lines below.
        Engine::Templates::Register(std::string(DropViewTemplate), BuildDropView);
        provider.asset = DropViewProvider::Asset(std::string(DropViewTemplate));
        provider.Provide(ctx).GetResult();
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        player->transform().SetPosition(PlayerAt);
        character = player->AddComponent<Character::CharacterCore>();
        // The flyer finds its goal through this bin, which is why a test can make the player
        // vanish by removing the entry alone.
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);

        spawner.OnAwake(ctx);
        spawner.OnStart(ctx);
        flyer.OnAwake(ctx);
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&spawner));
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&flyer));
        driver.AddUpdate([this] { loop.Update(); });
    }
    void TearDown() override {
        // The two subsystems go before the provider of their views, and all of them before the
        // base class takes the scene down.
        spawner.Dispose();
        flyer.Dispose();
        provider.Dispose(ctx);
        SceneTest::TearDown();
    }

    // Drops of `count` rewards, each worth `amount`, at the origin.
    std::weak_ptr<GameReward::RewardList> Send(int count, bool instantly = false, double amount = 5.0) {
        ResourceDropCommand command;
        command.drop = ResourceDropCommand::RentDrop();
        for (int i = 0; i < count; ++i)
            Core::Add(*command.drop, GameReward::Reward(CountedReward(&applied, amount)));
        command.instantly = instantly;
        std::weak_ptr<GameReward::RewardList> list = command.drop;
        Core::Execute(ctx, command);
        return list;
    }
    // Skips the command and its queue to hand the view straight to the test.
    DropView* SpawnOne() {
        return spawner.SpawnOne(ctx, GameReward::Reward(CountedReward(&applied)), Vector3(0.0f));
    }
    // Takes a point on the game clock, not a duration. The small margin stops rounding from adding
    // a frame: after 22 steps of 0.05 the clock may read slightly under 1.1.
    void RunUntil(double seconds) {
        while (Engine::Time::time() < seconds - 1e-4)
            driver.RunFrame();
    }
    Core::Bin<DropView*>& Resting() { return ctx.GetBin<DropView*>(); }
    // The bin is filled when an arc ends, so a view still popping out is not found in it.
    bool IsResting(DropView* view) {
        for (DropView* resting : Resting())
            if (resting == view)
                return true;
        return false;
    }
    // The drops out of their pool now.
    static int Out() {
        int out = 0;
        for (Engine::ShapeRenderer* renderer : Engine::ShapeRenderer::Enabled())
            if (const DropView* view = renderer->gameObject().GetComponent<DropView>())
                out += view->IsPooledIdle() ? 0 : 1;
        return out;
    }
    int Idle() { return ctx.Get<Core::ComponentPool<DropView>>()->cachedObjects.length; }

    static constexpr Vector3 PlayerAt{10.0f, 0.0f, 0.0f};
    Tests::LogCapture logs;  // the counted rewards have no icon
    Core::GameContext ctx;
    Engine::FrameDriver driver;
    DropViewProvider provider;
    ResourceDropSubsystem spawner;
    DropViewSubsystem flyer;
    Core::FrameLoop loop;
    Character::CharacterCore* character = nullptr;
    int applied = 0;
};

TEST_F(ResourceDropsTest, ADropRestsAfterItsArcThenReachesThePlayerAndIsAppliedOnlyOnArrival) {
    Send(1, false, 0.0);
    driver.RunFrame();
    ASSERT_EQ(Out(), 1);
    Engine::GameObject* object = nullptr;
    // The label is a child of the drop, so the view's object is its parent. It is recognised by
    // the text "1".
    for (Engine::ShapeRenderer* renderer : Engine::ShapeRenderer::Enabled())
        if (renderer->shape == Engine::ShapeRenderer::Shape::Text && renderer->text == "1")
            object = &renderer->transform().parent()->gameObject();
    ASSERT_NE(object, nullptr) << "a reward of amount 0 shows the count 1";
    DropView* view = object->GetComponent<DropView>();
    EXPECT_FALSE(IsResting(view)) << "still popping out";

    RunUntil(1.1);
    ASSERT_TRUE(IsResting(view));
    // Copied now because the flight's deadlines below are counted from the moment the drop came to
    // rest.
    const float restedAt = view->time;
    const Vector3 rest = view->Transform().position();
    EXPECT_NEAR(rest.y, 5.1f, 0.15f) << "the arc ends above its start";
    // The tolerance is one Step of 0.05 plus a little for rounding, since the arc is sampled only
    // at frames.
    EXPECT_NEAR(std::hypot(rest.x, rest.z), 1.0f, Step + 1e-3f) << "a step out on the ground";
    EXPECT_LT(glm::distance(view->v, rest), 1e-2f) << "it starts its flight where it rested";
    EXPECT_EQ(view->v1.y, 1.0f);
    EXPECT_EQ(std::abs(view->v1.x), 1.0f);

    // The flight takes about a second: at 0.9 s it is still under way, and one frame past 1.0 s it
    // has to be over.
    RunUntil(restedAt + 0.9);
    EXPECT_EQ(applied, 0) << "nothing is granted in flight";
    EXPECT_LT(view->Transform().localScale().x, view->targetScale) << "shrinking in the second half";
    EXPECT_LT(glm::distance(view->Transform().position(), PlayerAt), glm::distance(rest, PlayerAt));

    RunUntil(restedAt + 1.0 + Step);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(view->IsPooledIdle());
    EXPECT_EQ(Resting().elems.length, 0);
    // Another 1.5 s, longer than a whole flight, so a second grant would show up here.
    driver.RunFrames(30);
    EXPECT_EQ(applied, 1) << "granted once";
}

TEST_F(ResourceDropsTest, ManyDropsAreMadeApartOrAtOnceAndEachIsGrantedOnce) {
    struct Case {
        bool instantly;
        int outAfterFirstFrame;
    };
    // Sent apart, only the first of five is out after one frame; sent instantly, all five are.
    for (const Case c : {Case{false, 1}, Case{true, 5}}) {
        SCOPED_TRACE(c.instantly ? "instantly" : "0.1 s apart");
        applied = 0;
        const std::weak_ptr<GameReward::RewardList> list = Send(5, c.instantly);
        driver.RunFrame();
        EXPECT_EQ(Out(), c.outAfterFirstFrame);
        // One second more covers the four gaps of 0.1 s, yet is too short for the first drop to
        // finish its arc and its flight, so all five are out together.
        driver.RunFrames(20);
        EXPECT_EQ(Out(), 5);
        EXPECT_TRUE(list.expired()) << "the list goes back to its pool";
        // Three more seconds. The last drop leaves at about 0.4 s and needs roughly 2 s to arrive,
        // so all have landed by then.
        driver.RunFrames(60);
        EXPECT_EQ(applied, 5);
        EXPECT_EQ(Out(), 0);
        EXPECT_EQ(Resting().elems.length, 0);
        // Five after the second round too: had that round made new views instead of reusing the
        // first ones, the pool would hold more.
        EXPECT_EQ(Idle(), 5) << "the views came back to the pool and are used again";
    }
}

TEST_F(ResourceDropsTest, WithThePlayerGoneDropsWaitAndArriveOnTheFirstFrameItIsBack) {
    DropView* view = SpawnOne();
    RunUntil(1.1);
    ASSERT_TRUE(IsResting(view));
    // Only the bin entry goes; the character object itself stays alive and is put back later.
    Core::Remove(ctx.GetBin<Character::CharacterCore*>(), character);
    const Vector3 rest = view->Transform().position();
    // Twice the flight time after it came to rest, so the drop is overdue when the player returns
    // and a single frame is enough for it to arrive.
    RunUntil(view->time + 2.0);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(view->Transform().position(), rest);

    Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
    driver.RunFrame();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(view->IsPooledIdle());
}

TEST_F(ResourceDropsTest, ADropTakenBackBeforeItArrivesGrantsNothing) {
    // An arc and a flight take about a second each, so 0.5 s falls in the first and 1.5 s in the
    // second.
    for (const double reclaimAt : {0.5, 1.5}) {
        SCOPED_TRACE(reclaimAt < 1.0 ? "popping out" : "in flight");
        applied = 0;
        DropView* view = SpawnOne();
        // Counted from the present clock, because the second round starts where the first one
        // ended.
        RunUntil(Engine::Time::time() + reclaimAt);
        Core::ReclaimPooled(ctx, view, false);
        EXPECT_FALSE(IsResting(view));
        // Three seconds outlast the arc and the flight together, so a leftover of either would
        // have shown itself.
        driver.RunFrames(60);
        EXPECT_EQ(applied, 0);
        EXPECT_FALSE(IsResting(view)) << "its arc was stopped";
        EXPECT_TRUE(view->IsPooledIdle());
    }
}

}  // namespace
}  // namespace Orvane::Features::ResourceDrops
