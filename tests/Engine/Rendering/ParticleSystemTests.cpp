/*
 * Drives a particle system frame by frame through a FrameDriver and checks when it emits, when it
 * merely plays on, and when it is done. Emitting ends with the duration or a Stop, while playing
 * lasts until the last particle has died. Times are chosen as whole frames, so counts can be
 * compared exactly.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane::Engine;

class ParticleSystemTest : public Orvane::Tests::SceneTest {
protected:
    void SetUp() override {
        SceneLoop::Attach(driver);
        driver.SetFrameStep(0.125f);  // exact in binary, so births land on frames
        ps = GameObject::Create("Muzzle")->AddComponent<ParticleSystem>();
        // Comes after AddComponent, so each test begins idle whatever playing on awake has done.
        ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);  // as taken from a pool
        ps->loop = false;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        ps->emission.rateOverTime = 8.0f;
    }
    // The cast drops a part frame: 0.3 seconds would run two frames, so pass multiples of 0.125.
    void Seconds(float seconds) { driver.RunFrames(static_cast<int64_t>(seconds / 0.125f)); }

    FrameDriver driver;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, APlayEmitsForItsDurationAndLivesALifetimeLonger) {
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isEmitting());
    Seconds(1.0f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "the last particles are still alive";
    // Births every 1/8 s from 0 to 1 s; those of 0.625 to 1 s are younger than 0.5 s.
    EXPECT_EQ(ps->particleCount(), 4);
    // The last particle, born at 1 s, dies at 1.5 s: it is alive at 1.375 s and gone one frame
    // later.
    Seconds(0.375f);
    EXPECT_TRUE(ps->IsAlive());
    Seconds(0.125f);
    EXPECT_FALSE(ps->IsAlive()) << "done: back to its pool";
    EXPECT_EQ(ps->particleCount(), 0);

    // The lifetime multiplier counts, also when it is set while the effect plays.
    ps->Play();
    ps->startLifetimeMultiplier = 1.2f;
    // The lifetime is now 0.5 * 1.2 = 0.6 s, so the last particle lives to 1.6 s: still there at
    // 1.5 s, gone at 1.625 s.
    Seconds(1.5f);
    EXPECT_TRUE(ps->isPlaying());
    Seconds(0.125f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopPlaysUntilStoppedAndStopLetsTheLivingDieOrClearsThem) {
    ps->loop = true;
    ps->Play();
    Seconds(100.0f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 4) << "a constant rate keeps a steady count";
    const float started = ps->time();
    ps->Play();
    EXPECT_EQ(ps->time(), started) << "playing one that emits goes on as it is";

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // One full lifetime, enough for a particle born just before the stop to die.
    Seconds(0.5f);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ItRunsOnScaledTimeAndItsObjectGoingOffClearsItAndBackOnPlaysIt) {
    ps->Play();
    Time::SetTimeScale(0.0f);
    // Ten unscaled seconds would outlast the one-second duration many times over.
    Seconds(10.0f);
    EXPECT_TRUE(ps->isEmitting()) << "a paused game holds its effects";
    Time::SetTimeScale(1.0f);

    ps->gameObject().SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    // The restart begins from time zero, not from where the object was switched off.
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isEmitting()) << "it plays on awake";
    EXPECT_EQ(ps->time(), 0.0f);

    ps->playOnAwake = false;
    ps->gameObject().SetActive(false);
    ps->gameObject().SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
