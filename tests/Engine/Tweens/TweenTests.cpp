/*
 * Checks tweens by stepping a frame driver in exact eighths of a second and comparing values,
 * active flags and callback times with hand-worked numbers. A tween is made with a target and a
 * duration, shaped by chained setters, and then advanced by the frames without further calls.
 * Sequences own the tweens added to them and add their own delay and speed. The later tests cover
 * what ends a tween early: a kill, a destroyed target or an exception, and what must carry on
 * regardless.
 */
#include "Engine/Tweens/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Utils/Easings.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFixture.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"
#include "Support/VectorNear.h"

using namespace Orvane::Engine;
using Orvane::Tests::ExpectNear;

namespace {

// A power of two, so that frame times add up without rounding.
constexpr float kStep = 0.125f;

// Gives each test a driver with a fixed frame step and one fresh object to animate. The base
// set-up runs first, and the scene loop is attached before any frame is run.
class TweenTest : public Orvane::Tests::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        SceneLoop::Attach(driver);
        driver.SetFrameStep(kStep);
        object = GameObject::Create("Target");
    }

    // Converts to whole frames, rounding to the nearest: 0.375 / 0.125 + 0.5 is 3.5, which
    // truncates to 3 frames.
    void Seconds(float seconds) { driver.RunFrames(static_cast<int64_t>(seconds / kStep + 0.5f)); }

    FrameDriver driver;
    GameObject* object = nullptr;
};

TEST_F(TweenTest, EachKindMovesItsTargetFromWhereItStandsToTheEnd) {
    auto* rect = object->AddComponent<RectTransform>();
    auto* group = object->AddComponent<CanvasGroup>();
    auto* image = object->AddComponent<Image>();
    Transform& transform = object->transform();
    float floatValue = -1.0f;
    struct Case {
        const char* name;
        std::function<void()> prepare;  // the start value
        std::function<Tween()> make;
        std::function<float()> read;  // one component of the value
        // Expected values after 0.5 s and 1 s of a tween that lasts 1 s.
        float half, end;
    };
    const Case cases[] = {
        {"move",
         [&] {
             transform.SetPosition({2, 0, 0});
         },
         [&] {
             return Tweens::Move(transform, {10, 4, 0}, 1.0f);
         },
         [&] { return transform.position().x; }, 6, 10},
        {"local rotation",
         [&] {
             transform.SetLocalEulerAngles({0, 0, 10});
         },
         [&] {
             return Tweens::LocalRotate(transform, {0, 0, 90}, 1.0f);
         },
         [&] { return transform.localEulerAngles().z; }, 50, 90},
        {"rotation the shorter way",
         [&] {
             // From 350 to 30 degrees the shorter way is 40 degrees forward through zero, so half
             // way is 10. Plain interpolation of the numbers would give 190.
             transform.SetLocalEulerAngles({0, 0, 350});
         },
         [&] {
             return Tweens::LocalRotate(transform, {0, 0, 30}, 1.0f);
         },
         [&] { return transform.localEulerAngles().z; }, 10, 30},
        {"scale",
         [&] {
             transform.SetLocalScale({1, 1, 1});
         },
         [&] { return Tweens::Scale(transform, 0.5f, 1.0f); }, [&] { return transform.localScale().y; },
         0.75f, 0.5f},
        {"anchored position",
         [&] {
             rect->SetAnchoredPosition({0, 10});
         },
         [&] {
             return Tweens::AnchorPos(*rect, {0, 50}, 1.0f);
         },
         [&] { return rect->anchoredPosition().y; }, 30, 50},
        {"group alpha", [&] { group->alpha = 1; }, [&] { return Tweens::Fade(*group, 0.0f, 1.0f); },
         [&] { return group->alpha; }, 0.5f, 0},
        {"graphic alpha", [&] { image->color.a = 0; }, [&] { return Tweens::Fade(*image, 1.0f, 1.0f); },
         [&] { return image->color.a; }, 0.5f, 1},
        {"float", [] {}, [&] { return Tweens::Float(4, 8, 1.0f, [&](float v) { floatValue = v; }); },
         [&] { return floatValue; }, 6, 8},
    };
    for (const Case& c : cases) {
        // The start is set before the tween is made, so the half-way value proves that the tween
        // picks it up from the target. The float case has no target to read and takes its start,
        // 4, as an argument.
        c.prepare();
        int completed = 0;
        Tween tween = c.make().OnComplete([&] { ++completed; });
        Seconds(0.5f);
        EXPECT_NEAR(c.read(), c.half, 1e-3f) << c.name;
        EXPECT_TRUE(tween.IsActive()) << c.name;
        Seconds(0.5f);
        EXPECT_NEAR(c.read(), c.end, 1e-3f) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // Runs on past the end, so a callback that fired again in a later frame would be counted.
        Seconds(0.5f);
        EXPECT_EQ(completed, 1) << c.name;
    }
    // Finished tweens must leave the active list by themselves; nothing in the loop kills them.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayEaseAndSpeedShapeTheTiming) {
    Transform& transform = object->transform();
    // Delay and speed are independent here: the delay takes 0.5 s of frame time, and the 1 s move
    // then takes 0.5 s at double speed.
    Tween tween = Tweens::Move(transform, {8, 0, 0}, 1.0f)
                      .SetDelay(0.5f)
                      .SetSpeed(2.0f)
                      .SetEase(Orvane::Core::Easings::Get(Orvane::Core::Ease::InQuad));
    Seconds(0.375f);
    EXPECT_FLOAT_EQ(transform.position().x, 0.0f);
    // The start value is read when the delay is over.
    transform.SetPosition({4, 0, 0});
    // Now at 0.75 s, 0.25 s past the delay. At double speed that is progress 0.5, which the
    // quadratic ease turns into 0.25 of the way from 4 to 8, giving 5.
    Seconds(0.375f);  // half way at twice the speed
    EXPECT_FLOAT_EQ(transform.position().x, 4.0f + 4.0f * 0.25f);
    Seconds(0.125f);
    EXPECT_TRUE(tween.IsActive());
    Seconds(0.125f);  // the delay is not shortened by the speed factor: done at 0.5 + 1 / 2
    EXPECT_FLOAT_EQ(transform.position().x, 8.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        const char* name;
        int32_t loops;
        LoopType type;
        float seconds, expected;
        bool active;
    };
    // From 0 to 8 over 1 s.
    const Case cases[] = {
        {"restart, second loop", 2, LoopType::Restart, 1.25f, 2, true},
        {"restart, end", 2, LoopType::Restart, 2.5f, 8, false},
        {"back and forth, on the way back", 2, LoopType::Yoyo, 1.25f, 6, true},
        {"back and forth, even count ends at the start", 2, LoopType::Yoyo, 2.5f, 0, false},
        {"back and forth, odd count ends at the end", 3, LoopType::Yoyo, 3.5f, 8, false},
        {"incremental, third loop", 3, LoopType::Incremental, 2.5f, 20, true},
        {"incremental, end", 3, LoopType::Incremental, 3.5f, 24, false},
        {"endless back and forth", -1, LoopType::Yoyo, 101.25f, 6, true},
    };
    for (const Case& c : cases) {
        // A new object per case starts at the origin, so a position left by the previous case
        // cannot shift the expected one.
        GameObject* target = GameObject::Create(c.name);
        Tween tween = Tweens::Move(target->transform(), {8, 0, 0}, 1.0f).SetLoops(c.loops, c.type);
        Seconds(c.seconds);
        EXPECT_NEAR(target->transform().position().x, c.expected, 1e-3f) << c.name;
        EXPECT_EQ(tween.IsActive(), c.active) << c.name;
        // Needed for the endless case, which would otherwise keep running through the rest of the
        // test.
        tween.Kill();
    }
}

TEST_F(TweenTest, AnEndlessIncrementalSpinKeepsTurning) {
    Transform& transform = object->transform();
    Tween spin = Tweens::LocalRotate(transform, {0, 0, 180}, 2.0f).SetLoops(-1, LoopType::Incremental);
    // 180 degrees in 2 s is 90 a second, so 5 s turn the object by 450 degrees, which reads as 90
    // after a full turn.
    Seconds(5.0f);  // 450 degrees
    EXPECT_NEAR(transform.localEulerAngles().z, 90.0f, 1e-2f);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(TweenTest, AppendPlacesAfterEverythingAndJoinStartsWithTheLastPlaced) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<std::string> trace;
    // Makes a callback that records its label with the time of the call. The label is copied into
    // the callback because it runs long after this function has returned; the trace is shared by
    // reference.
    auto note = [&](std::string what) {
        return [&trace, what] { trace.push_back(what + " " + std::to_string(Time::time())); };
    };
    Tween sequence = Tweens::Sequence();
    // In sequence time the first scale runs from 0 to 0.5, the move from 0 to 1 and the second
    // scale from 1 to 1.5. The delay of 1 s and the double speed put their ends at 1.25, 1.5 and
    // 1.75 s.
    sequence.Append(Tweens::Scale(a->transform(), 0.5f, 0.5f).OnComplete(note("a scale")))
        .Join(Tweens::Move(a->transform(), {4, 0, 0}, 1.0f).OnComplete(note("a move")))
        .Append(Tweens::Scale(b->transform(), 0.5f, 0.5f).OnComplete(note("b scale")))
        .SetDelay(1.0f)
        .SetSpeed(2.0f)
        .OnComplete(note("sequence"))
        .Play();
    // The one move runs together with the first scale; the second scale follows the longer of them.
    Seconds(1.25f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(a->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
    // At 1.625 s the sequence is at (1.625 - 1) * 2 = 1.25, half way through the second scale,
    // hence 0.75.
    Seconds(0.375f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.75f);
    Seconds(1.0f);
    // The last child and the sequence end in the same frame, and the child's callback comes first.
    EXPECT_EQ(trace, (std::vector<std::string>{"a scale 1.250000", "a move 1.500000", "b scale 1.750000",
                                               "sequence 1.750000"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, RingOfThreeStartsAfterTwoSecondsAndFliesInOneSecond) {
    // Three steps of 0.5 s after a start delay of 2 D and at a speed of 0.5 n / D, with n = 3 and D = 1.
    std::vector<GameObject*> entries;
    Tween sequence = Tweens::Sequence();
    // Each round appends one step and joins the fly-in to it, so the entries follow one another.
    // The callback copies the entry pointer, since the loop variable is gone by the time it runs.
    for (int i = 0; i < 3; ++i) {
        GameObject* entry = GameObject::Create("Entry");
        auto* rect = entry->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({0, 300});
        entries.push_back(entry);
        sequence.Append(Tweens::Scale(entry->transform(), 0.5f, 0.5f))
            .Join(Tweens::AnchorPos(*rect, {0, 0}, 0.5f).OnComplete([entry] { entry->SetActive(false); }));
    }
    // At speed 1.5 a step of 0.5 s takes a third of a second, so the three steps together take
    // exactly one second after the delay.
    sequence.SetDelay(2.0f).SetSpeed(1.5f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(entries[0]->GetComponent<RectTransform>()->anchoredPosition().y, 300.0f);
    Seconds(0.25f);  // entry 0 lands at 2 + 1 / 3 s
    EXPECT_TRUE(entries[0]->activeSelf());
    Seconds(0.125f);
    EXPECT_FALSE(entries[0]->activeSelf());
    EXPECT_TRUE(entries[1]->activeSelf());
    // At 2.875 s the last entry is still flying; one more frame reaches 3.0 s and the end.
    Seconds(0.5f);
    EXPECT_TRUE(sequence.IsActive());
    Seconds(0.125f);
    EXPECT_FALSE(sequence.IsActive());
    for (GameObject* entry : entries)
        EXPECT_FALSE(entry->activeSelf());
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfTheObjectAndNoOther) {
    auto* rect = object->AddComponent<RectTransform>();
    GameObject* other = GameObject::Create("Other");
    int completed = 0;
    Tween scale = Tweens::Scale(object->transform(), 2.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween bob = Tweens::AnchorPos(*rect, {0, 50}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // A float tween has no target of its own, so the object passed last ties it to that object for
    // killing by target.
    Tween owned = Tweens::Float(
        0, 1, 1.0f, [](float) {}, object);
    Tween sequence = Tweens::Sequence();
    sequence.Append(Tweens::Move(object->transform(), {5, 0, 0}, 1.0f))
        .Join(Tweens::Move(other->transform(), {5, 0, 0}, 1.0f))
        .OnComplete([&] { ++completed; });
    Seconds(0.5f);
    // The four are the scale, the bob, the owned float and the object's move inside the sequence.
    // The sequence itself and the other object's move belong to no component of this object and go
    // on.
    EXPECT_EQ(Tweens::Kill(*rect), 4);  // through any component of the object
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(bob.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    Seconds(1.0f);
    // Killed tweens leave their values where they stood at half time, 1.5 and 2.5, instead of
    // jumping to the end or the start.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(object->transform().position().x, 2.5f);
    EXPECT_FLOAT_EQ(other->transform().position().x, 5.0f);
    EXPECT_EQ(completed, 1);  // the sequence only
    // The killed tweens are already gone, so a second kill finds nothing to count.
    EXPECT_EQ(Tweens::Kill(*object), 0);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesGoOn) {
    GameObject* other = GameObject::Create("Other");
    Tween scaled = Tweens::Move(object->transform(), {4, 0, 0}, 1.0f).SetDelay(0.25f);
    Tween unscaled = Tweens::Move(other->transform(), {4, 0, 0}, 1.0f).SetDelay(0.25f).SetUnscaled();
    Time::SetTimeScale(0.0f);
    // Exactly the unscaled tween's 0.25 s delay plus its 1 s move; the scaled one does not even
    // use up its delay.
    Seconds(1.25f);
    EXPECT_FLOAT_EQ(object->transform().position().x, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FLOAT_EQ(other->transform().position().x, 4.0f);
    EXPECT_FALSE(unscaled.IsActive());
    Time::SetTimeScale(0.5f);
    Seconds(1.0f);  // the delay and half the way
    // One second at time scale 0.5 is 0.5 s of scaled time: 0.25 s for the delay and 0.25 s of the
    // move, a quarter of the way to 4.
    EXPECT_FLOAT_EQ(object->transform().position().x, 1.0f);
}

TEST_F(TweenTest, AwaitingEndsAtCompletionOrKill) {
    Tween complete = Tweens::Move(object->transform(), {4, 0, 0}, 1.0f);
    Tween killed = Tweens::Float(0, 1, 5.0f, [](float) {});
    std::vector<std::string> trace;
    // The captured trace lives in the lambda object, not in the coroutine, so the lambda must
    // outlive both tasks. The tween and the name are parameters and are copied into the
    // coroutine's own frame, which keeps them valid across the wait.
    auto wait = [&](Tween tween, std::string name) -> Task<void> {
        co_await WaitForCompletion(tween);
        trace.push_back(name + " " + std::to_string(Time::time()));
    };
    Task<void> first = wait(complete, "move");
    Task<void> second = wait(killed, "float");
    Seconds(0.5f);
    // A kill releases the waiter just as completion does, so the coroutine goes on and records its
    // time without an exception.
    killed.Kill();
    Seconds(1.0f);
    // The tween pass runs after the tasks: a wait sees the end in the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"float 0.625000", "move 1.125000"}));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenWithoutTouchingIt) {
    GameObject* other = GameObject::Create("Other");
    auto* group = object->AddComponent<CanvasGroup>();
    int completed = 0;
    Tween fade = Tweens::Fade(*group, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween sequence = Tweens::Sequence();
    sequence.Append(Tweens::Scale(object->transform(), 2.0f, 1.0f).OnComplete([&] { ++completed; }))
        .Join(Tweens::Scale(other->transform(), 2.0f, 1.0f))
        .OnComplete([&] { completed += 10; });
    Seconds(0.5f);
    Destroy(object);
    // The destroyed object's fade has ended, while the sequence stays active because its other
    // child still has a living target.
    Seconds(0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 2.0f);
    // Only the sequence's callback adds 10; either child callback on the destroyed object would
    // have made it 11 or 12.
    EXPECT_EQ(completed, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    GameObject* other = GameObject::Create("Other");
    Tween next;
    Tween victim = Tweens::Move(other->transform(), {4, 0, 0}, 2.0f);
    // The callback runs while the tweens are being advanced, so adding and removing entries there
    // must not disturb the pass.
    Tween first = Tweens::Move(object->transform(), {1, 0, 0}, 0.5f).OnComplete([&] {
        victim.Kill();
        next = Tweens::Move(object->transform(), {2, 0, 0}, 0.5f);
    });
    Seconds(0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(next.IsActive());
    // The tween started in the callback has not moved the object yet: it begins at 1 and reaches 2
    // half a second later.
    EXPECT_FLOAT_EQ(object->transform().position().x, 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(object->transform().position().x, 2.0f);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, AFailingSetterOrCallbackIsLoggedAndTheOthersGoOn) {
    Orvane::Tests::LogCapture log;
    // The setter first throws at 0.625, the first step above 0.5, which ends this tween.
    Tween failing = Tweens::Float(0, 1, 1.0f, [](float v) {
        if (v > 0.5f)
            throw std::runtime_error("bad value");
    });
    // The returned handle is dropped at once; the tween runs on without it. Its value is already
    // at the end when the callback throws, so the scale stays at 2.
    Tweens::Scale(object->transform(), 2.0f, 0.25f).OnComplete([] {
        throw std::runtime_error("bad callback");
    });
    // The failing tween sits in a sequence: its sibling and the sequence play on.
    Tween sequence = Tweens::Sequence();
    sequence.Append(failing).Join(Tweens::Move(object->transform(), {4, 0, 0}, 1.0f));
    Seconds(0.75f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FLOAT_EQ(object->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2.0f);
    // Errors are logged in the order they happen: the callback at 0.25 s, then the setter at 0.625
    // s.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Unhandled error in a tween's completion callback: bad callback",
                                        "Unhandled error in a tween: bad value"}));
    EXPECT_TRUE(sequence.IsActive());
    // The failed child does not hold the sequence back: it ends at 1 s together with the move.
    Seconds(0.25f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotPlay) {
    Tween sequence = Tweens::Sequence();
    // An endless tween has no end for a following step to start after, so a sequence cannot hold
    // it.
    Tween endless = Tweens::Move(object->transform(), {1, 0, 0}, 1.0f).SetLoops(-1);
    Tween plain = Tweens::Scale(object->transform(), 2.0f, 1.0f);
    EXPECT_THROW(sequence.Append(endless), std::logic_error);
    EXPECT_THROW(plain.Append(sequence), std::logic_error);
    EXPECT_THROW(sequence.SetLoops(2), std::logic_error);
    EXPECT_THROW(sequence.SetSpeed(0.0f), std::invalid_argument);
    sequence.Append(plain);
    // A tween has one parent at most; in two sequences it would be advanced twice per frame.
    EXPECT_THROW(Tweens::Sequence().Append(plain), std::logic_error);
    // One frame starts the sequence, and from then on its timeline is fixed.
    Seconds(0.125f);
    EXPECT_THROW(sequence.Join(Tweens::Scale(object->transform(), 3.0f, 1.0f)), std::logic_error);
}

TEST_F(TweenTest, CompletedTweensGiveTheirSlotsBackAndFramesAllocateNothing) {
    // One round uses a sequence with 16 children, 2 s long, and 32 separate tweens of 1 s each.
    // The 2.5 s of frames let all of them finish, so the next round can reuse their slots.
    auto round = [&] {
        Tween sequence = Tweens::Sequence();
        for (int i = 0; i < 8; ++i)
            sequence.Append(Tweens::Scale(object->transform(), 2.0f, 0.25f))
                .Join(Tweens::Move(object->transform(), {1, 0, 0}, 0.25f));
        for (int i = 0; i < 32; ++i)
            Tweens::Move(object->transform(), {1, 0, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
        Seconds(2.5f);
    };
    // A warm-up round outside the counted scope grows the storage to the size that every later
    // round needs.
    round();
    int64_t allocations = 0;
    {
        Orvane::Tests::AllocationScope scope;
        for (int i = 0; i < 4; ++i)
            round();
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
