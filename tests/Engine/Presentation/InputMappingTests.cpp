/*
 * Feeds window events to an InputMapping and checks what the game sees of them: button clicks, the
 * primary touch, the movement stick, back requests and the console. Pointer and key events are
 * collected and take effect in BeginFrame, so a test sends events, runs a frame and then looks.
 * Editing the console line is the exception: opening it, typing and erasing show at once, and only
 * running the line waits for the frame. Positions are window pixels with y running down, while the
 * stick's y points up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Console/Console.h"
#include "Engine/Input/BackRequest.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Presentation/InputMapping.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UIFixture.h"

namespace Orvane::Engine::Presentation {
namespace {

::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected) {
    // Compares the distance between the two points, not each axis. A NaN makes the comparison
    // false and so counts as a failure.
    if (glm::length(actual - expected) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

// A 1920 x 1080 interface on a window of half that size: a button in the middle with a label over it, and
// above it a second canvas whose veil covers the right half of the screen, the button's right half too.
class InputMappingTest : public Tests::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        screen = MakeRect("Screen", nullptr, {1920, 1080});
        screen->gameObject().AddComponent<Canvas>();
        // In window pixels the button is 100 x 50 around (480, 270), so it spans x 430 to 530 and
        // y 245 to 295. The tests use x 440 for its free left half and 520 for the half under the
        // veil.
        button = MakeRect("Play", screen, {200, 100})->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // A child of the button with the same size, so a pointer over the button meets the label
        // first and the press has to be passed up to the parent.
        RectTransform* label = MakeRect("Label", RectTransform::Of(button->gameObject()), {200, 100});
        label->gameObject().AddComponent<Text>();

        RectTransform* popUp = MakeRect("PopUp", nullptr, {1920, 1080});
        overlay = popUp->gameObject().AddComponent<Canvas>();
        overlay->sortingOrder = 5;
        veilGroup = popUp->gameObject().AddComponent<CanvasGroup>();
        RectTransform* veil = MakeRect("Veil", popUp, {0, 0});
        // Anchors from 0.5 to 1 across and 0 to 1 in height stretch the veil over window x 480 to
        // 960.
        veil->SetAnchorMin({0.5f, 0.0f});
        veil->SetAnchorMax({1.0f, 1.0f});
        veil->gameObject().AddComponent<Image>();

        // The mapping is never handed this stick, so the object must carry the name that
        // InputMapping itself defines.
        stick = GameObject::Create(std::string(InputMapping::MovementJoystick))->AddComponent<Joystick>();
        // 960 x 540 against 1920 x 1080 makes one window pixel two interface units.
        input.SetWindowSize(960, 540);
    }

    // A press and a release at one point, both within the same frame. It runs that frame itself,
    // so the caller can check the result right away.
    void Click(float x, float y) {
        input.PointerDown(x, y);
        input.PointerUp(x, y);
        input.BeginFrame();
    }

    InputMapping input;
    RectTransform* screen = nullptr;
    Button* button = nullptr;
    Canvas* overlay = nullptr;
    CanvasGroup* veilGroup = nullptr;
    Joystick* stick = nullptr;
    int clicks = 0;
};

TEST_F(InputMappingTest, AClickOnAButtonPressesItUnlessSomethingAboveCatchesThePointer) {
    struct Case {
        const char* what;
        float x, y;
        int clicks;
    };
    const Case cases[] = {
        {"on the label, which belongs to the button", 440, 270, 1},
        {"on the button's right half, under the veil", 520, 270, 0},
        {"beside the button", 300, 270, 0},
    };
    for (const Case& c : cases) {
        // Counted afresh for each case, so one wrong click does not spoil the cases after it.
        clicks = 0;
        Click(c.x, c.y);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    clicks = 0;
    // Order -1 puts the veil's canvas below the button's, so the point at 520 that was covered
    // above now reaches the button.
    overlay->sortingOrder = -1;
    Click(520, 270);
    EXPECT_EQ(clicks, 1) << "a canvas sorted below draws below, wherever it is in the hierarchy";
    overlay->sortingOrder = 5;
    // The veil is on top again and still covers the point; only its group's blocking is switched
    // off.
    veilGroup->blocksRaycasts = false;
    Click(520, 270);
    EXPECT_EQ(clicks, 2) << "a group that does not block lets the pointer through";
    veilGroup->blocksRaycasts = true;

    button->interactable = false;
    // At 440 the veil is out of the way, so the button's own state is the only thing that can stop
    // the click.
    Click(440, 270);
    EXPECT_EQ(clicks, 2) << "a button that cannot be operated is not pressed";
    button->interactable = true;

    // Two crossed gestures in one frame: pressed on the button and released beside it, then the
    // other way round. Each event must keep its own place and position, since joining the first
    // press to the last release would make a false click.
    input.PointerDown(440, 270);
    input.PointerUp(300, 270);
    input.PointerDown(300, 270);
    input.PointerUp(440, 270);
    EXPECT_EQ(clicks, 2) << "nothing happens before the frame";
    input.BeginFrame();
    EXPECT_EQ(clicks, 2) << "a click is a press and a release on the same button";

    input.PointerDown(440, 270);
    input.PointerUp(440, 270);
    // The object goes at once, with its click still waiting. The frame must not reach for the
    // destroyed button, and neither may code added after this line.
    DestroyImmediate(&button->gameObject());
    input.BeginFrame();
    EXPECT_EQ(clicks, 2) << "a button gone before the frame is not pressed";
}

TEST_F(InputMappingTest, TheMouseButtonIsThePrimaryTouchForAtLeastOneFrame) {
    input.PointerDown(100, 100);
    EXPECT_FALSE(Input::primaryTouchPressed()) << "applied by the frame";
    input.BeginFrame();
    EXPECT_TRUE(Input::primaryTouchPressed());
    input.PointerMove(200, 100);
    input.BeginFrame();
    EXPECT_TRUE(Input::primaryTouchPressed()) << "held while dragging";
    input.PointerUp(200, 100);
    input.BeginFrame();
    EXPECT_FALSE(Input::primaryTouchPressed());

    // Press and release both arrive before the frame. Applying only the latest state would lose
    // the tap, so the touch is held for this frame and let go in the next.
    input.PointerDown(100, 100);
    input.PointerUp(100, 100);
    input.BeginFrame();
    EXPECT_TRUE(Input::primaryTouchPressed()) << "a tap within one frame is still seen";
    input.BeginFrame();
    EXPECT_FALSE(Input::primaryTouchPressed());
}

TEST_F(InputMappingTest, ADragFromTheLowerLeftMovesTheStickAndKeysWinWhileHeld) {
    // The stick's full reach is 12% of the window's shorter side: 64.8 pixels here.
    input.PointerDown(100, 450);
    // The drag goes 32.4 pixels right and 32.4 up, and 32.4 / 64.8 is 0.5 on each axis. Window y
    // falls from 450 to 417.6, which gives a positive stick y.
    input.PointerMove(132.4f, 417.6f);
    input.BeginFrame();
    EXPECT_TRUE(Near(stick->input(), Vector2(0.5f, 0.5f)));
    // 300 pixels to the right is more than four times the reach, so the length is cut to 1 and the
    // direction kept.
    input.PointerMove(400, 450);
    input.BeginFrame();
    EXPECT_TRUE(Near(stick->input(), Vector2(1.0f, 0.0f))) << "cut to the stick's length";

    // Up gives (0, 1) and A gives (-1, 0). Their sum has a length of about 1.414, and dividing by
    // it leaves 0.7071 on each axis. The pointer is still down meanwhile.
    input.KeyDown(Key::Up);
    input.KeyDown(Key::A);
    input.BeginFrame();
    EXPECT_TRUE(Near(stick->input(), Vector2(-0.70710678f, 0.70710678f))) << "diagonals are normalised";
    input.KeyUp(Key::Up);
    input.KeyUp(Key::A);
    input.BeginFrame();
    EXPECT_TRUE(Near(stick->input(), Vector2(1.0f, 0.0f))) << "the drag again";
    input.PointerUp(400, 450);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f));

    // Starting points that do not take hold of the stick: the right side, the upper left, and the
    // button in the middle.
    for (Vector2 at : {Vector2(700, 450), Vector2(100, 100), Vector2(440, 270)}) {
        input.PointerDown(at.x, at.y);
        input.PointerMove(at.x + 50, at.y - 50);
        input.BeginFrame();
        EXPECT_EQ(stick->input(), Vector2(0.0f)) << "a drag elsewhere moves nothing: " << at.x << "," << at.y;
        // Only queued here; the next frame applies it, before the following drag or the check
        // after the loop.
        input.PointerUp(at.x + 50, at.y - 50);
    }

    // Set directly, as other code may do. Writing a zero in each idle frame would wipe this out.
    stick->SetInput({0.0f, -1.0f});
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f, -1.0f)) << "left alone while the mouse and keys are idle";
}

// The walking keys move the stick only: handed on as letters they would also work the debug time control.
TEST_F(InputMappingTest, WalkingKeysMoveTheStickOnlyAndOpposedKeysCancel) {
    // D pulls right and Left pulls left, so 1 and -1 add up to 0. Releasing Left leaves D alone in
    // charge.
    input.KeyDown(Key::D);
    input.KeyDown(Key::Left);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f));
    input.KeyUp(Key::Left);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(1.0f, 0.0f));
    // Asked while D is still held, since after its release the answer would be false anyway.
    EXPECT_FALSE(Input::GetKey(KeyCode::D)) << "no letter reaches the game's keys";
    input.KeyUp(Key::D);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f));

    // The key is already up when the frame runs, but the press still counts for that one frame, as
    // a short tap of the pointer does.
    input.KeyDown(Key::W);
    input.KeyUp(Key::W);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f, 1.0f)) << "a tap shorter than a frame";
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f));
}

TEST_F(InputMappingTest, EscapeAsksToGoBackOncePerPress) {
    int backs = 0;
    const auto id = Input::AddBackRequested([&] { ++backs; });
    input.KeyDown(Key::Escape);
    input.KeyDown(Key::Escape);  // the keyboard's repeat
    EXPECT_EQ(backs, 0);
    input.BeginFrame();
    EXPECT_EQ(backs, 1);
    // The release is what makes the next key down a new press and not another repeat.
    input.KeyUp(Key::Escape);
    input.KeyDown(Key::Escape);
    input.BeginFrame();
    EXPECT_EQ(backs, 2);
    // The listener refers to the local counter, so it must be removed before the test returns.
    Input::RemoveBackRequested(id);
}

TEST_F(InputMappingTest, TheConsoleLineEditsTextAndRunsItInTheGamesConsole) {
    Console& console = Console::Current();
    std::vector<std::string> printed;
    console.SetOutput([&](std::string_view block) { printed.emplace_back(block); });
    console.AddCommand("say", "TEXT: prints TEXT", 1, 9,
                       [](Console& c, const Console::Arguments& a) { c.Print(a.rest); });

    // With the line closed, text is dropped and not kept for later.
    input.TextInput("ignored");
    EXPECT_FALSE(input.ConsoleOpen());
    // Opens the line at once, without a frame. The text event for the same key follows it and has
    // to be swallowed.
    input.KeyDown(Key::Backquote);
    input.TextInput("`");
    input.KeyUp(Key::Backquote);
    ASSERT_TRUE(input.ConsoleOpen());
    EXPECT_EQ(input.ConsoleLine(), "") << "the key that opened the line types nothing";

    // After the h come a character of two bytes (C3 A9) and one of three (E2 82 AC). Backspace
    // must remove whole characters, or half a sequence would stay in the line.
    input.TextInput("say h\xC3\xA9\xE2\x82\xAC");
    input.KeyDown(Key::Backspace);
    EXPECT_EQ(input.ConsoleLine(), "say h\xC3\xA9") << "one character of three bytes";
    input.KeyDown(Key::Backspace);  // repeated while held
    EXPECT_EQ(input.ConsoleLine(), "say h");
    input.KeyUp(Key::Backspace);
    // FF is never valid in UTF-8, 80 has no lead byte before it, C3 is followed by a line feed and
    // not a continuation byte, and ED A0 80 would encode a surrogate. 01 and the line feed are
    // control characters, so only "i" and "!" remain.
    input.TextInput("\xFF\x80i\x01\xC3\n\xED\xA0\x80!");
    EXPECT_EQ(input.ConsoleLine(), "say hi!") << "broken sequences and control characters are dropped";

    // These two keys stay down until the end of the test, where closing the line lets them move
    // the stick.
    input.KeyDown(Key::W);
    input.KeyDown(Key::A);
    input.BeginFrame();
    EXPECT_EQ(stick->input(), Vector2(0.0f)) << "typing moves nothing";

    // Return empties the line immediately, while the command itself waits for BeginFrame.
    input.KeyDown(Key::Return);
    EXPECT_EQ(input.ConsoleLine(), "");
    EXPECT_TRUE(printed.empty()) << "the line runs with the frame";
    input.BeginFrame();
    EXPECT_EQ(printed, (std::vector<std::string>{"hi!"}));
    input.KeyUp(Key::Return);

    input.TextInput("nonsense");
    input.KeyDown(Key::Return);
    input.BeginFrame();
    // An assertion that stops the test, because the next line reads the second element.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1], "unknown command 'nonsense'") << "a bad line is reported and the game goes on";
    input.KeyUp(Key::Return);
    input.TextInput("wait 5");
    input.KeyDown(Key::Return);
    input.BeginFrame();
    // Had the typed command left its request with the console, this would read 5.
    EXPECT_EQ(console.TakeRequest().seconds, 0.0) << "a typed line does not make a script wait";

    int backs = 0;
    const auto id = Input::AddBackRequested([&] { ++backs; });
    input.KeyDown(Key::Escape);
    input.BeginFrame();
    // One press does one thing: it closes the line and is not also passed on as a request to go
    // back.
    EXPECT_FALSE(input.ConsoleOpen()) << "Escape closes the line first";
    EXPECT_EQ(backs, 0);
    // W and A were never released, so the stick follows them as soon as the line is closed.
    EXPECT_NE(stick->input(), Vector2(0.0f)) << "the keys still held count again";
    Input::RemoveBackRequested(id);
}

// What the window shows above the line: each typed line, then what it printed or why it failed, the
// latest few only.
TEST_F(InputMappingTest, TheConsoleKeepsItsLatestLinesWithTheirAnswers) {
    Console& console = Console::Current();
    // This output throws everything away, so the answers checked below must reach the history by
    // another path.
    console.SetOutput([](std::string_view) {});
    console.AddCommand("say", "TEXT: prints TEXT", 1, 9,
                       [](Console& c, const Console::Arguments& a) { c.Print(a.rest); });
    // Types one line and runs it in a frame of its own. Return is released each time so that the
    // next one is a new press.
    const auto type = [&](std::string_view line) {
        input.TextInput(line);
        input.KeyDown(Key::Return);
        input.KeyUp(Key::Return);
        input.BeginFrame();
    };
    input.KeyDown(Key::Backquote);
    input.KeyUp(Key::Backquote);
    type("say hi");
    type("fly");
    type("frames 1");
    EXPECT_EQ(input.ConsoleHistory(), (std::vector<std::string>{"> say hi", "hi", "> fly",
                                                                "unknown command 'fly'", "> frames 1"}))
        << "a line that prints nothing stands alone";
    type("say one two");
    // Prints a single block with two line feeds in it, which must become three rows.
    console.AddCommand("lines", ": prints three lines", 0, 0,
                       [](Console& c, const Console::Arguments&) { c.Print("a\nb\nc"); });
    type("lines");
    const std::vector<std::string>& shown = input.ConsoleHistory();
    // By now 11 rows were made: five listed above, two for "say one two" and four for "lines". The
    // oldest one left is the fourth, so the limit works out at 8 and the first three rows have
    // gone.
    ASSERT_EQ(shown.size(), InputMapping::ConsoleHistoryLines);
    EXPECT_EQ(shown.front(), "unknown command 'fly'");
    EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()),
              (std::vector<std::string>{"> lines", "a", "b", "c"}))
        << "a block of several lines, a row each";
    console.RemoveCommand("lines");
    console.RemoveCommand("say");
}

// Notes the pointer events its object hears.
class PointerRecorder final : public Component,
                              public IPointerPressHandler,
                              public IPointerReleaseHandler,
                              public IPointerClickHandler {
public:
    // The list belongs to the caller and is held by reference, so no event may reach this
    // component once the list is gone.
    explicit PointerRecorder(std::vector<std::string>& heard) : heard_(heard) {}
    void OnPointerPress() override { heard_.push_back("press"); }
    void OnPointerRelease() override { heard_.push_back("release"); }
    void OnPointerClick() override { heard_.push_back("click"); }

private:
    std::vector<std::string>& heard_;
};

TEST_F(InputMappingTest, PointerHandlersHearThePressTheReleaseAndAClickOnTheirObjectInTheFrame) {
    std::vector<std::string> heard;
    button->gameObject().AddComponent<PointerRecorder>(heard);
    // Writes to the same list as the recorder, so the order between the click handler and the
    // button's own listener is checked too.
    button->onClick.AddListener([&heard] { heard.push_back("button"); });

    input.PointerDown(440, 270);
    EXPECT_TRUE(heard.empty()) << "nothing before the frame";
    input.BeginFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"press"}))
        << "a press on the label reaches the button's object";
    input.PointerUp(440, 270);
    input.BeginFrame();
    // "press" is left from the frame before. The release, the click and then the button's listener
    // all follow in this one.
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "click", "button"}));

    heard.clear();
    input.PointerDown(440, 270);
    // The release happens outside the button but is still told to the object that was pressed, so
    // each press it hears gets its end.
    input.PointerUp(300, 270);
    input.BeginFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"})) << "released elsewhere: no click";

    heard.clear();
    // The release belongs to the object that took the press, and here there was none, so not even
    // that is heard.
    Click(300, 270);
    EXPECT_TRUE(heard.empty()) << "a press beside the object";
}

}  // namespace
}  // namespace Orvane::Engine::Presentation
