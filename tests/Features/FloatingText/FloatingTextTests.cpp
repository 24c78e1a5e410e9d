/*
 * Follows floating labels from the command that asks for one, through popping, stacking and
 * fading, back to their pool. The fixture wires the spawning, processing and canvas subsystems to
 * a frame driver with a fixed step, so a test can send commands and run to an exact time. Labels
 * are found through the world canvas bin and their state is read from the view itself. The last
 * test repeats the round trip in the booted game, where other elements share the canvas.
 */
#include "Features/FloatingText/FloatingTextSubsystems.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Core/Commands/Command.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/FloatingText/FloatingTextView.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"
#include "Support/VectorNear.h"
#include "Support/WorldCanvasScene.h"

namespace Orvane::Features::FloatingText {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Damage numbers share this key and therefore stack; the tests add to it when they want separate
// labels.
constexpr int32_t Key = 7;

class FloatingTextTest : public Tests::WorldCanvasScene {
protected:
    void SetUp() override {
        WorldCanvasScene::SetUp();
        // Everything below depends on order: the template is registered before the provider asks
        // for it by name, and the provider has finished before the subsystems wake.
        Engine::SceneLoop::Attach(driver);
        // Steps of 0.05 s put frames at 0.05, 0.1, 0.15 and so on, the times the tests run to.
        driver.SetFrameStep(0.05f);
        Engine::Templates::Register(std::string(FloatingTextTemplate), BuildFloatingText);
        provider.asset = FloatingTextProvider::Asset(std::string(FloatingTextTemplate));
        provider.Provide(ctx).GetResult();
        PublishCamera();
        unit = Engine::GameObject::Create("Unit");
        unit->transform().SetPosition(AtViewport(0.25f, 0.5f));

        canvasSubsystem.OnAwake(ctx);
        spawner.OnAwake(ctx);
        spawner.OnStart(ctx);
        processor.OnAwake(ctx);
        // The spawner is added first, then the processor, then the canvas, so a command sent
        // before a frame is already a placed label when that frame ends.
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&spawner));
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&processor));
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&canvasSubsystem));
        driver.AddUpdate([this] { loop.Update(); });
    }
    void TearDown() override {
        // The subsystems let go before the provider is disposed, and the base scene goes last.
        spawner.Dispose();
        processor.Dispose();
        provider.Dispose(ctx);
        WorldCanvasScene::TearDown();
    }

    // A damage number on the unit, as the damage resolution sends it.
    SpawnFloatingTextCommand Damage(double value) const {
        SpawnFloatingTextCommand command;
        command.transform = &unit->transform();
        command.value = value;
        command.key = Key;
        return command;
    }
    SpawnFloatingTextCommand Headshot() const {
        SpawnFloatingTextCommand command = Damage(0.0);
        command.text = "HEADSHOT";
        // spawnNew keeps it from joining an existing label, textOnly shows the text without the
        // number, and withAnimation also plays the view's sequence.
        command.spawnNew = command.textOnly = command.withAnimation = true;
        command.color = {1.0f, 0.0f, 0.0f, 1.0f};
        return command;
    }
    void Send(const SpawnFloatingTextCommand& command) { Core::Execute(ctx, command); }
    // Frames until the engine time reaches `seconds`.
    void RunUntil(double seconds) {
        // Summed float steps can end a hair below the target; without the margin the loop would
        // run one frame too many.
        while (Engine::Time::time() < seconds - 1e-4)
            driver.RunFrame();
    }

    // In the order of the canvas bin, which the tests use as the order of spawning. An element
    // that is no floating text would appear as a null entry.
    std::vector<FloatingTextView*> Labels() {
        std::vector<FloatingTextView*> labels;
        for (UI::IWorldCanvasElement* element : ctx.GetBin<UI::IWorldCanvasElement*>())
            labels.push_back(dynamic_cast<FloatingTextView*>(element));
        return labels;
    }
    static std::string Text(const FloatingTextView* label) { return label->tmp->text(); }
    static float Alpha(const FloatingTextView* label) { return label->tmp->color.a; }
    static float Size(const FloatingTextView* label) { return label->tmp->fontSize(); }
    Core::ComponentPool<FloatingTextView>& Pool() {
        return *ctx.Get<Core::ComponentPool<FloatingTextView>>();
    }

    Engine::FrameDriver driver;
    FloatingTextProvider provider;
    SpawnFloatingTextSubsystem spawner;
    ProcessFloatingTextSubsystem processor;
    Core::FrameLoop loop;
    Engine::GameObject* unit = nullptr;
};

TEST_F(FloatingTextTest, ThreeHitsWithinAPopShowOneLabelReadingThirtyThatFadesAfterTheLastHit) {
    Send(Damage(10));
    RunUntil(0.05);
    ASSERT_EQ(Labels().size(), 1u);
    FloatingTextView* label = Labels()[0];
    EXPECT_EQ(Text(label), "10");
    EXPECT_EQ(Size(label), 0.0f) << "a new label grows from nothing";
    RunUntil(0.15);
    EXPECT_GT(Size(label), 30.0f);

    for (const double hit : {0.2, 0.3}) {
        // Stops one frame short of the hit, so the frame after sending is the one that handles it,
        // at 0.2 and then 0.3.
        RunUntil(hit - 0.05);
        Send(Damage(10));
        driver.RunFrame();
        ASSERT_EQ(Labels().size(), 1u);
        EXPECT_EQ(Labels()[0], label);
        EXPECT_EQ(Size(label), 30.0f) << "each hit pops it again from 30";
    }
    EXPECT_EQ(Text(label), "30");
    // The hit that made the label is not counted: three hits are two stacks.
    EXPECT_EQ(label->stacks, 2);

    RunUntil(0.6);  // 0.3 s after the last hit, 0.55 s after the first
    EXPECT_EQ(Alpha(label), 1.0f) << "still popping";
    EXPECT_GT(Size(label), 47.0f);
    // The last hit was at 0.3, so the fade starts at 0.65; 0.9 falls within it and by 1.25 it is
    // over.
    RunUntil(0.9);
    EXPECT_GT(Alpha(label), 0.0f);
    EXPECT_LT(Alpha(label), 1.0f) << "fading from 0.35 s after the last hit";
    RunUntil(1.25);
    EXPECT_TRUE(Labels().empty());
    // The pointer is still good because the label is pooled, not destroyed; what follows is the
    // state its next user finds.
    EXPECT_TRUE(label->IsPooledIdle());
    EXPECT_EQ(Alpha(label), 1.0f) << "ready for its next use";
    EXPECT_EQ(label->stacks, 0);
    EXPECT_EQ(label->rt->anchoredPosition(), Vector2(99999.0f, 99999.0f));
}

// Two headshots 0.1 s apart: the second's key (key + 1) is taken by the first, still popping. It must
// still pop, fade and go back to its pool rather than stay on screen.
TEST_F(FloatingTextTest, EveryLabelThatPopsFadesAndGoesBackToItsPoolWhenItsKeyIsTaken) {
    Send(Headshot());
    RunUntil(0.05);
    Send(Headshot());
    RunUntil(0.15);
    const std::vector<FloatingTextView*> labels = Labels();
    ASSERT_EQ(labels.size(), 2u) << "a headshot never stacks";
    for (const FloatingTextView* label : labels) {
        // Both labels keep the shifted key, 7 + 1 = 8, although only one of them can be found
        // under it.
        EXPECT_EQ(label->key, Key + 1);
        EXPECT_EQ(Text(label), "HEADSHOT");
        EXPECT_EQ(label->animationSequence->playCount(), 1);
    }
    RunUntil(0.35);
    EXPECT_GT(Size(labels[1]), 40.0f) << "the second pops too";
    // The second label started later and is behind on the same growth, so at this moment it is the
    // smaller one.
    EXPECT_LT(Size(labels[1]), Size(labels[0]));
    RunUntil(1.5);
    EXPECT_TRUE(Labels().empty());
    for (const FloatingTextView* label : labels)
        EXPECT_TRUE(label->IsPooledIdle());
    // Both labels must be back, and the key bin and the plain bin empty; an entry left there would
    // still lead to an idle label.
    EXPECT_EQ(Pool().cachedObjects.length, 2);
    EXPECT_EQ(ctx.GetKeyBin<FloatingTextView*>().iteration.length, 0);
    EXPECT_EQ(ctx.GetBin<FloatingTextView*>().elems.length, 0);
}

TEST_F(FloatingTextTest, WhatStacksIntoWhat) {
    SpawnFloatingTextCommand miss = Damage(0);
    miss.text = "Miss!";
    miss.textOnly = true;
    Send(miss);
    Send(miss);
    RunUntil(0.05);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Text(Labels()[0]), "Miss!") << "a text-only label stacks but keeps its text";

    Send(Headshot());
    SpawnFloatingTextCommand silent = Damage(0);
    // A key far from the others keeps this label from stacking, so its empty text can be seen on
    // its own.
    silent.key = Key + 100;
    silent.textOnly = true;
    Send(silent);
    RunUntil(0.1);
    ASSERT_EQ(Labels().size(), 3u);
    EXPECT_EQ(Text(Labels()[0]), "Miss!") << "the headshot did not stack into it";
    EXPECT_EQ(Text(Labels()[2]), "") << "no text and text only";

    RunUntil(0.5);  // the miss label fades now
    // Has the key of the miss label, whose last hit was handled at 0.05 and which fades from 0.4.
    // It is still listed, so the new label is the fourth.
    Send(Damage(5));
    RunUntil(0.55);
    ASSERT_EQ(Labels().size(), 4u) << "a fading label takes no more values";
    EXPECT_EQ(Text(Labels()[3]), "5");
}

TEST_F(FloatingTextTest, LabelsTakeTheFourOffsetsInTurnAndAreProjectedFromTheirTargetAlone) {
    SpawnFloatingTextCommand heal = Damage(12.5);
    heal.color = {0.0f, 1.0f, 0.0f, 1.0f};
    heal.additionalOffset = Vector3(0.0f, 50.0f, 0.0f);
    // Keys 7, 17, 27, 37 and 47 make five separate labels, one more than there are offsets, so the
    // fifth shows the turn starting over.
    for (int32_t i = 0; i < 5; ++i) {
        heal.key = Key + 10 * i;
        Send(heal);
    }
    RunUntil(0.05);
    const std::vector<FloatingTextView*> labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    const Vector3 offsets[] = {
        {0.5f, 1.5f, 0.0f}, {-0.5f, 1.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 1.5f, 0.0f}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        Tests::ExpectNear(labels[i]->Offset(), offsets[i]);
        EXPECT_EQ(labels[i]->rt->anchoredPosition(), OnCanvas(0.25f, 0.5f)) << "the offset does not move it";
        EXPECT_EQ(labels[i]->tmp->color, heal.color);
        // The additional offset moves the text inside the label, while the label's own rectangle
        // stays on the projected point.
        EXPECT_EQ(Engine::RectTransform::Of(labels[i]->tmp->gameObject())->anchoredPosition(),
                  Vector2(0.0f, 50.0f));
        // The command did not ask for withAnimation, so the sequence has not played.
        EXPECT_EQ(labels[i]->animationSequence->playCount(), 0);
    }
    EXPECT_EQ(Text(labels[0]), "12.5");

    unit->transform().SetPosition(AtViewport(0.75f, 0.5f));
    RunUntil(0.1);
    EXPECT_EQ(labels[0]->rt->anchoredPosition(), OnCanvas(0.75f, 0.5f)) << "it follows the unit";
    RunUntil(1.0);
    // By now the label has run its course, and the 50 must be gone or its next use would start out
    // shifted.
    EXPECT_EQ(Engine::RectTransform::Of(labels[0]->tmp->gameObject())->anchoredPosition(),
              Vector2(0.0f, 0.0f));
}

TEST(FloatingTextInTheGame, TheBootedGameShowsAndReclaimsLabels) {
    Tests::GameHarness game;
    game.Boot();
    // Long enough for the nearby spawners to have put out their enemies, one a frame.
    game.RunFrames(120);
    ASSERT_NE(game.Host().Initializer(), nullptr);
    ASSERT_TRUE(game.Host().Initializer()->initialized);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    // The character's and the enemies' health bars are on the world canvas already.
    const int32_t before = ctx.GetBin<UI::IWorldCanvasElement*>().elems.length;
    const int32_t pooled = ctx.Get<Core::ComponentPool<FloatingTextView>>()->cachedObjects.length;
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    SpawnFloatingTextCommand hit;
    hit.transform = &unit->transform();
    hit.value = 10;
    Core::Execute(ctx, hit);
    game.RunFrames(1);
    EXPECT_EQ(ctx.GetBin<UI::IWorldCanvasElement*>().elems.length, before + 1);
    game.AdvanceSeconds(1.0);
    EXPECT_EQ(ctx.GetBin<UI::IWorldCanvasElement*>().elems.length, before);
    // A label taken from a stocked pool brings it back to its old count, say 3 to 2 to 3; an empty
    // pool has to make one and ends at 1.
    EXPECT_EQ(ctx.Get<Core::ComponentPool<FloatingTextView>>()->cachedObjects.length, std::max(pooled, 1))
        << "the label is back in the pool";
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Orvane::Features::FloatingText
