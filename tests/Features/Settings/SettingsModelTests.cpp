/*
 * Checks the settings across starts of the game: defaults on a new one, values kept after a
 * restart, and shadow quality passed on to the engine. Each start builds a new repository from
 * saved bytes and then initialises it, while the context and the save tree stay the same. The
 * shadow settings are global engine state, so the tests read them apart from the saved data.
 */
#include "Features/Settings/SettingsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/QualitySettings.h"
#include "Support/MainSaveTree.h"

namespace {

using namespace Orvane::Core;
using namespace Orvane::Features::Settings;
using Orvane::Engine::ShadowQuality;
using Orvane::Engine::ShadowResolution;

// The settings under "main" of a save tree; Restart() saves and starts again from the saved bytes.
class SettingsModelTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }

    // Empty bytes mean a new game. An earlier repository is disposed first, as both use the same
    // context. Build comes before Init, so Init sees the loaded values when it decides about
    // defaults.
    void Start(const std::vector<uint8_t>& saved) {
        if (repository)
            repository->Dispose(ctx);
        repository = std::make_unique<SettingsRepository>();
        tree.Build(*repository, saved);
        repository->Init(ctx);
    }

    // In Start(Save()) the argument is evaluated first, so the bytes are taken while the old
    // repository still exists.
    std::vector<uint8_t> Save() const { return tree.Save(); }

    SettingsData& Data() { return *repository->data; }

    GameContext ctx;
    Orvane::Tests::MainSaveTree tree;
    std::unique_ptr<SettingsRepository> repository;
};

TEST_F(SettingsModelTest, ANewGameHasEverySwitchOnAndHighQualityShadows) {
    // Low-quality engine shadows before the start: the subscription sets them at once.
    Orvane::Engine::Quality::Current() = {ShadowQuality::None, ShadowResolution::Low, 0.0f};
    // SetUp has already started once and set the shadows; only this second start shows that
    // starting changes the values put in above.
    Start({});
    EXPECT_TRUE(Data().sounds->Value());
    EXPECT_TRUE(Data().music->Value());
    EXPECT_TRUE(Data().haptic->Value());
    EXPECT_TRUE(Data().quality->Value());
    EXPECT_TRUE(Data().inited->Value());
    const auto& quality = Orvane::Engine::Quality::Current();
    EXPECT_EQ(quality.shadows, ShadowQuality::Hard);
    EXPECT_EQ(quality.shadowResolution, ShadowResolution::Medium);
    EXPECT_EQ(quality.shadowDistance, 50.0f);
}

TEST_F(SettingsModelTest, QualityOffDropsShadowsAtOnceAndStaysOffAfterARestart) {
    repository->model->SwitchQuality();
    // Sound is switched off as well while music is left alone, so the restart has to bring back a
    // mix of values and not one common default.
    repository->model->SwitchSound();
    const auto& quality = Orvane::Engine::Quality::Current();
    EXPECT_EQ(quality.shadows, ShadowQuality::None);
    EXPECT_EQ(quality.shadowResolution, ShadowResolution::Low);
    EXPECT_EQ(quality.shadowDistance, 0.0f);

    Start(Save());
    EXPECT_FALSE(Data().quality->Value());
    EXPECT_FALSE(Data().sounds->Value());
    EXPECT_TRUE(Data().music->Value());
    EXPECT_EQ(Orvane::Engine::Quality::Current().shadowDistance, 0.0f);
}

TEST_F(SettingsModelTest, ASaveThatNeverWroteTheDefaultsGetsThemAtTheNextStart) {
    // With inited off, the stored values do not count as chosen: the two switches turned off here
    // come back on at the next start.
    Data().inited->Value(false);
    Data().sounds->Value(false);
    Data().haptic->Value(false);
    Start(Save());
    EXPECT_TRUE(Data().sounds->Value());
    EXPECT_TRUE(Data().haptic->Value());
    EXPECT_TRUE(Data().inited->Value());
}

}  // namespace
