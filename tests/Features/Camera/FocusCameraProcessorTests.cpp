/*
 * Runs camera tours through the booted game and checks them frame by frame. Focus hands a place
 * and title to the context, the frames that follow move the rig and open the title window, and Tap
 * presses the window's action so that the tour goes on or the rig returns. The tests read the
 * rig's flag and position and the window's state directly, so frames must run between an action
 * and its check. The glide and the screen band are also tested alone, without the booted fixture.
 */
#include "Features/Camera/FocusCameraProcessor.h"

#include <gtest/gtest.h>

#include "Core/Commands/IProcess.h"
#include "Core/Context/Bin.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/FocusFunctions.h"
#include "Features/Camera/FocusPresenter.h"
#include "Features/Camera/OnScreenSubsystem.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/UI/SmallWindows.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"
#include "Support/BootedGameWithHud.h"
#include "Support/VectorNear.h"

namespace Orvane::Camera {
namespace {

using Tests::ExpectNear;

class FocusCameraTest : public Tests::BootedGameWithHud {
protected:
    void SetUp() override {
        BootedGameWithHud::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the code would go on and use a context that may not be there.
        if (HasFatalFailure())
            return;
        const auto& cameras = ctx->GetBin<CameraCore*>();
        ASSERT_GT(cameras.elems.length, 0);
        rig = cameras.elems.data[0];
        focus = ui->Get<FocusPresenter>(FocusPresenter::WindowKey);
        ASSERT_NE(focus, nullptr);
    }

    // Runs no frames itself, so two calls in a row hand over both places before the game acts on
    // either.
    void Focus(const char* title, Engine::Vector3 position) {
        FocusCameraProcess process;
        process.title = title;
        process.position = position;
        Core::ExecuteProcess(*ctx, process);
    }
    Engine::Vector3 RigPosition() const {
        // The rig's separate tr wins where it is set, else the rig's own transform counts. The
        // rotation check further down makes the same choice.
        return (rig->tr != nullptr ? *rig->tr : rig->transform()).position();
    }
    std::string Title() const {
        auto texts = StatefulUISupport::GetTexts(*focus->view->view, StatefulUI::TextRole::Title);
        // The list is tested for being empty, then the label for null, before the text is read.
        return texts.empty() || texts[0]->RichLabel.Get() == nullptr ? "" : texts[0]->RichLabel.Get()->text();
    }
    // Whether the title band shows: the Default state, once the camera is there.
    bool TitleShows() const {
        auto texts = StatefulUISupport::GetTexts(*focus->view->view, StatefulUI::TextRole::Title);
        // Opened alone is not enough: during the glide the window is open with its band hidden.
        // activeInHierarchy also notices a parent that is switched off.
        return focus->Opened && !texts.empty() && texts[0]->RichLabel.Get()->gameObject().activeInHierarchy();
    }
    void Tap() {
        // A failed ASSERT leaves Tap, not the test that called it. The test then runs on with the
        // failure recorded.
        ASSERT_TRUE(focus->action);
        ASSERT_TRUE(focus->action->Press());
    }

    // Both point at objects of the running game, which the fixture never deletes.
    CameraCore* rig = nullptr;
    FocusPresenter* focus = nullptr;
};

// The tour holds back while anything else has the screen, then glides, titles, waits for the tap and
// hands the camera back.
TEST_F(FocusCameraTest, AFocusWaitsWhileAWindowIsOpenOrACutsceneShows) {
    auto* cutscenes = ctx->Find<Features::Cutscene::CutsceneRepository>();
    ASSERT_NE(cutscenes, nullptr);
    Features::Cutscene::CutsceneModel* intro = cutscenes->Create("Intro");
    // Window and cutscene both hold the tour from the start and are lifted one after the other, so
    // the second check shows that the cutscene holds it by itself.
    ui->Open(Features::UI::WastedPresenter::WindowKey, *ctx);
    intro->showing = true;
    const Engine::Vector3 start = RigPosition();
    Focus("HEIST UNLOCKED", {10.0f, 0.0f, 30.0f});
    // Nearly twice the 64 frames the tour gets below to arrive, so one that started too early
    // would show.
    game.RunFrames(120);
    EXPECT_FALSE(focus->Opened);
    EXPECT_FALSE(rig->focus);
    ui->Close(Features::UI::WastedPresenter::WindowKey, *ctx);
    game.RunFrames(30);
    EXPECT_FALSE(focus->Opened) << "the cutscene still shows";
    ExpectNear(RigPosition(), start);

    intro->showing = false;
    game.RunFrames(2);
    EXPECT_TRUE(focus->Opened);
    EXPECT_TRUE(rig->focus);
    EXPECT_FALSE(TitleShows()) << "nothing is titled before the camera arrives";
    game.RunFrames(62);
    // The place (10, 0, 30) plus the offset (0, 20, -12) gives (10, 20, 18).
    ExpectNear(RigPosition(), Engine::Vector3{10.0f, 20.0f, 18.0f});
    ExpectNear(Engine::EulerFromQuaternion((rig->tr != nullptr ? *rig->tr : rig->transform()).rotation()),
               Engine::Vector3{60.0f, 0.0f, 0.0f});
    EXPECT_TRUE(TitleShows());
    EXPECT_EQ(Title(), "HEIST UNLOCKED");
    EXPECT_LT(HudAlpha(), 0.01f);

    Tap();
    game.RunFrames(2);
    EXPECT_FALSE(focus->Opened);
    // The way back, then the display's fade-in.
    game.RunFrames(90);
    EXPECT_FALSE(rig->focus) << "the way back hands the camera over";
    // Ends the test on a missing display before the next line dereferences it.
    ASSERT_NE(HudObject(), nullptr);
    EXPECT_TRUE(HudObject()->activeSelf());
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f);
}

// Opened without a tour (from the console), the window shows its band at once, and its button closes it
// rather than leaving an unseen window that would hold every later tour back.
TEST_F(FocusCameraTest, OpenedWithoutATourTheBandShowsAndItsButtonClosesTheWindow) {
    ui->Open(FocusPresenter::WindowKey, *ctx);
    game.RunFrames(2);
    EXPECT_TRUE(TitleShows());
    Tap();
    game.RunFrames(2);
    EXPECT_FALSE(focus->Opened);
    // The same window object opens a second time. The band it showed at once before must now stay
    // hidden until the camera has arrived.
    Focus("AFTERWARDS", {10.0f, 0.0f, 30.0f});
    game.RunFrames(2);
    EXPECT_FALSE(TitleShows()) << "a tour still waits for its camera";
    game.RunFrames(62);
    EXPECT_EQ(Title(), "AFTERWARDS");
    EXPECT_TRUE(TitleShows());
}

// Both tours are handed over before any frame runs and must be served in the order of the calls,
// each kept open until its own tap.
TEST_F(FocusCameraTest, TwoFocusesInARowVisitBothPlacesAndReturnOnce) {
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->transform().SetPosition({-5.0f, 0.0f, -5.0f});
    auto* character = player->AddComponent<Features::Character::CharacterCore>();
    Core::Add(ctx->GetBin<Features::Character::CharacterCore*>(), character);
    Core::Add(ctx->GetBin<ICameraTarget*>(), character);

    Focus("FIRST", {0.0f, 0.0f, 100.0f});
    Focus("SECOND", {50.0f, 0.0f, 0.0f});
    game.RunFrames(70);
    EXPECT_EQ(Title(), "FIRST");
    // (0, 0, 100) plus the offset (0, 20, -12) is (0, 20, 88); the second place, (50, 0, 0), gives
    // (50, 20, -12) in the same way.
    ExpectNear(RigPosition(), Engine::Vector3{0.0f, 20.0f, 88.0f});
    Tap();
    game.RunFrames(70);
    EXPECT_EQ(Title(), "SECOND");
    EXPECT_TRUE(rig->focus) << "the camera goes on to the second place, not home in between";
    ExpectNear(RigPosition(), Engine::Vector3{50.0f, 20.0f, -12.0f});
    Tap();
    game.RunFrames(70);
    EXPECT_FALSE(rig->focus);
    // No return may stay pending once the rig is free, or the camera would be sent back again.
    EXPECT_EQ(ctx->GetBin<RestoreFocusCameraProcess>().elems.length, 0);
    Core::Remove(ctx->GetBin<ICameraTarget*>(), character);
    Core::Remove(ctx->GetBin<Features::Character::CharacterCore*>(), character);
}

// Ninety frames are more than a tour needs to arrive. Window, rig flag, pending returns and
// position must all be as if Focus had not been called.
TEST_F(FocusCameraTest, WithFocusSkippedNothingHappens) {
    Features::Inventory::CheatVariables::SetSkipFocus(true);
    const Engine::Vector3 start = RigPosition();
    Focus("SKIPPED", {10.0f, 0.0f, 10.0f});
    game.RunFrames(90);
    EXPECT_FALSE(focus->Opened);
    EXPECT_FALSE(rig->focus);
    EXPECT_EQ(ctx->GetBin<RestoreFocusCameraProcess>().elems.length, 0);
    ExpectNear(RigPosition(), start);
}

// A thing the camera looks straight at is on screen; one behind it or far to the side is not.
TEST_F(FocusCameraTest, TheOnScreenStepTellsEachElementEveryFrame) {
    struct Element final : IOnScreen {
        Engine::Vector3 at;
        bool onScreen = false;
        // Counts the calls of the setter, which the flag alone cannot show when the same value is
        // written again.
        int writes = 0;
        bool OnScreen() const override { return onScreen; }
        void OnScreen(bool value) override {
            onScreen = value;
            ++writes;
        }
        Engine::Vector3 Position() const override { return at; }
    };
    ASSERT_NE(rig->cam, nullptr);
    const Engine::Transform& lens = rig->cam->transform();
    Element ahead;
    ahead.at = lens.position() + lens.forward() * 20.0f;
    Element aside;
    // 500 to the side at 20 ahead is a slope of 25, about 88 degrees off the view axis.
    aside.at = lens.position() + lens.forward() * 20.0f + lens.right() * 500.0f;
    Core::Bin<IOnScreen*>& elements = ctx->GetBin<IOnScreen*>();
    Core::Add(elements, &ahead);
    Core::Add(elements, &aside);
    game.RunFrames(3);
    EXPECT_TRUE(ahead.onScreen);
    EXPECT_FALSE(aside.onScreen);
    EXPECT_GE(ahead.writes, 3);
    EXPECT_EQ(ahead.writes, aside.writes);
    // The elements live on this function's stack and the bin holds their addresses, so they must
    // leave it before the function ends.
    Core::Remove(elements, &ahead);
    Core::Remove(elements, &aside);
}

TEST(FocusGlideTest, ASecondAtSixtyFramesTakesSixtyStepsAndLandsOnTheTarget) {
    Tests::GameHarness game;
    game.RunFrames(1);
    Engine::GameObject* object = Engine::GameObject::Create("Glider");
    Engine::Transform& transform = object->transform();
    Engine::Task<void> glide =
        FocusFunctions::AsyncSmoothTranslate(&transform, {3.0f, 0.0f, 3.0f}, kFocusOffset, 1.0f, {});
    int steps = 1;  // the first is taken at once
    float previousZ = transform.position().z;
    // The object starts at z = 0 and ends at -9, so a negative z right after the call proves that
    // the first step was already taken.
    EXPECT_LT(previousZ, 0.0f);
    // The cap of 100 frames turns a glide that never completes into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 100 && !glide.IsCompleted(); ++frame) {
        game.RunFrames(1);
        if (transform.position().z != previousZ)
            ++steps;
        EXPECT_LE(transform.position().z, previousZ) << "the glide never turns back";
        previousZ = transform.position().z;
    }
    EXPECT_TRUE(glide.IsCompleted());
    EXPECT_EQ(steps, 60);
    // Compared exactly, not nearly: the last step must land on (3, 0, 3) plus (0, 20, -12), with
    // no rounding left over.
    EXPECT_EQ(transform.position(), (Engine::Vector3{3.0f, 20.0f, -9.0f}));

    // With no duration the task is complete on return and the object stays put, although the
    // target given here is a different place.
    Engine::Task<void> none = FocusFunctions::AsyncSmoothTranslate(&transform, {}, {}, 0.0f, {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(transform.position(), (Engine::Vector3{3.0f, 20.0f, -9.0f}));
    Engine::Destroy(object);
}

// The band leaves out a twentieth of the screen at each edge: 96 of 1920 across and 54 of 1080
// down. The limits themselves are outside, so x = 96 fails and x = 97 passes.
TEST(OnScreenBandTest, OnlyPointsStrictlyInsideTheCentralBandAreOnScreen) {
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{960.0f, 540.0f, true}, {96.0f, 540.0f, false},  {1824.0f, 540.0f, false},
                 {97.0f, 540.0f, true},  {960.0f, 54.0f, false},  {960.0f, 1026.0f, false},
                 {960.0f, 55.0f, true},  {-10.0f, -10.0f, false}, {3000.0f, 540.0f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(InsideOnScreenBand({c.x, c.y, -5.0f}, 1920.0f, 1080.0f), c.inside) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace Orvane::Camera
