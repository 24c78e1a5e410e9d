/*
 * Exercises the window manager from opening to closing. The fixture joins a frame driver, a
 * two-language service, view pools and the module through one GameContext, and sets up a template,
 * a pool and a presenter for each key. Opening a key takes a root from its pool, binds it to the
 * presenter and puts its canvas above the others; closing hands the root back while it fades out.
 * Frames advance only when a test runs them, so most checks see the state straight after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Boot/SceneDataModule.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/Var.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/FrameDriver.h"
#include "Engine/Input/BackRequest.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Presentation/InputMapping.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"
#include "Game/UI/WindowTemplates.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/TwoLanguages.h"

namespace Orvane::Game::UI {
namespace {

using Engine::GameObject;

using Tests::ServicePhrases;
using Tests::TwoLanguages;

// Counts the bindings on top of the base behaviour, which lets a test tell a real opening from a
// call that was ignored.
class CountingPresenter final : public BasePresenter {
public:
    int binds = 0;
    void Bind(Core::GameContext& context, UIView& root) override {
        BasePresenter::Bind(context, root);
        ++binds;
    }
};

// A window root as designers make one: canvas, fade group and a stateful view with a keyed title.
void WindowTemplate(GameObject& root) {
    BuildWindowRoot(root).Text(StatefulUI::TextRole::Title, "Title", "TITLE");
}

// Four keys get a CountingPresenter owned by the windows map, while PopUp is served by the message
// presenter. The presenters are members, so they are still alive when TearDown disposes the
// module.
class UIModuleTest : public Tests::SceneTest {
protected:
    static constexpr const char* Keys[] = {"HUD", "A", "B", "C", "PopUp"};

    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        // Six frames at this step add up to 0.6, which is long enough for a window fade to finish.
        driver.SetFrameStep(0.1f);
        // The service is set through a static function and points at a member of this fixture, so
        // the previous one is kept and put back in TearDown.
        previous = Engine::Services::SetLocalization(&languages);
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<ServicePhrases>());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        ctx.Set<Core::CompositePool<UIView>>(&pools);
        module.Init(ctx);
        for (const char* key : Keys) {
            Engine::Templates::Register(key, WindowTemplate);
            pools.RegisterPool(ctx, key, Core::ComponentReference<UIView>(key), false, 0).GetResult();
            // Comparing with a std::string compares the text and not the pointers. The cast gives
            // both branches the common type BasePresenter.
            BasePresenter& presenter = key == std::string("PopUp")
                                           ? static_cast<BasePresenter&>(popUp)
                                           : *(windows[key] = std::make_unique<CountingPresenter>());
            // RegisterPresenter is given no key, so the presenter has to carry it beforehand.
            presenter.key = key;
            RegisterPresenter(ctx, presenter);
        }
    }
    void TearDown() override {
        // The module goes first, while the pools, the context and the presenters it works with
        // still exist. The scene itself is torn down last.
        module.Dispose(ctx);
        pools.Dispose();
        ctx.Unset<Core::CompositePool<UIView>>(&pools);
        Engine::Services::SetLocalization(previous);
        SceneTest::TearDown();
    }

    int32_t Order(const char* key) { return windows[key]->view->canvas->sortingOrder; }
    std::string Title(const char* key) {
        return std::string(windows[key]->view->view->GetText(StatefulUI::TextRole::Title)->Value());
    }
    void Frames(int n) { driver.RunFrames(n); }

    Engine::FrameDriver driver;
    TwoLanguages languages;
    Engine::ILocalization* previous = nullptr;
    Core::GameContext ctx;
    Core::CompositePool<UIView> pools;
    UIModule module;
    std::map<std::string, std::unique_ptr<CountingPresenter>> windows;
    MessagePopUpPresenter popUp;
};

TEST_F(UIModuleTest, WindowsOpenByKeyAboveOneAnotherAndOpeningTwiceDoesNothing) {
    EXPECT_EQ(ctx.Get<UIModule>(), &module);
    for (const char* key : {"HUD", "A", "B"})
        module.Open(key);
    EXPECT_EQ(Order("HUD"), 1);
    EXPECT_EQ(Order("A"), 2);
    EXPECT_EQ(Order("B"), 3);
    // The heads-up display takes sorting order 1 but is not counted, so three opened keys give 2.
    EXPECT_EQ(module.OpenedWindows(), 2);
    EXPECT_TRUE(windows["A"]->Opened);
    EXPECT_TRUE(windows["A"]->view->gameObject().activeSelf());
    EXPECT_EQ(module.Get<CountingPresenter>("A"), windows["A"].get());
    EXPECT_EQ(module.Get("nothing"), nullptr);
    EXPECT_EQ(windows["A"]->view->root->anchorMax(), Engine::Vector2(1.0f, 1.0f))
        << "stretched over its parent";

    UIView* root = windows["A"]->view;
    module.Open("A");
    // One binding and an unchanged root show that the second Open did not start the window over.
    EXPECT_EQ(windows["A"]->binds, 1);
    EXPECT_EQ(windows["A"]->view, root);
    EXPECT_EQ(module.OpenedWindows(), 2);
    module.Open("C");
    EXPECT_EQ(Order("C"), 4) << "opening an open window left the stack as it was";
}

TEST_F(UIModuleTest, ClosingALowerWindowKeepsTheStackRight) {
    for (const char* key : {"HUD", "A", "B"})
        module.Open(key);
    module.Close("A", ctx);
    EXPECT_FALSE(windows["A"]->Opened);
    EXPECT_EQ(module.OpenedWindows(), 1) << "B is still open above the heads-up display";
    module.Open("C");
    // The orders were HUD 1, A 2 and B 3. An order worked out from the number of windows still
    // open would give C 3, level with B, so it has to follow the highest one in use.
    EXPECT_EQ(Order("C"), 4) << "the next window opens above B, not under it";
    module.Close("C", ctx);
    module.Close("B", ctx);
    EXPECT_EQ(module.OpenedWindows(), 0);
    module.Close("B", ctx);
    // No frame has run since the window was closed, so the root goes back to its pool at once and
    // not at the end of its fade-out.
    EXPECT_EQ(pools.GetPool("B").cachedObjects.length, 1) << "closing a closed window hands nothing back";
    module.Open("A");
    // With only the heads-up display left at 1, the numbering starts again from 2.
    EXPECT_EQ(Order("A"), 2);
}

TEST_F(UIModuleTest, EscapeClosesTheTopWindowAndLeavesTheHeadsUpDisplay) {
    Engine::Presentation::InputMapping keyboard;
    // Down, up and a new frame make one complete tap, so each call counts as a separate press.
    const auto escape = [&] {
        keyboard.KeyDown(Engine::Presentation::Key::Escape);
        keyboard.KeyUp(Engine::Presentation::Key::Escape);
        keyboard.BeginFrame();
    };
    for (const char* key : {"HUD", "A", "B"})
        module.Open(key);
    // B is closed and opened again after C, which makes the stack A, C, B. The presses below must
    // follow this order of opening and not the order in which the keys were registered.
    module.Close("B", ctx);
    module.Open("C");
    module.Open("B");
    escape();
    EXPECT_FALSE(windows["B"]->Opened);
    EXPECT_TRUE(windows["C"]->Opened);
    escape();
    escape();
    EXPECT_FALSE(windows["A"]->Opened);
    escape();
    EXPECT_TRUE(windows["HUD"]->Opened) << "nothing to close above the display";

    module.Open("A");
    module.Dispose(ctx);
    Engine::Input::RequestBack();
    EXPECT_TRUE(windows["A"]->Opened) << "a disposed module no longer listens";
    // Started again so that TearDown disposes a module that is initialised.
    module.Init(ctx);
}

TEST_F(UIModuleTest, EscapeClosesALoneWindowWhenNoHeadsUpDisplayIsOpen) {
    Engine::Presentation::InputMapping keyboard;
    // What the key spares is the heads-up display, not whichever window happens to be lowest, so a
    // single ordinary window still closes.
    module.Open("A");
    keyboard.KeyDown(Engine::Presentation::Key::Escape);
    keyboard.KeyUp(Engine::Presentation::Key::Escape);
    keyboard.BeginFrame();
    EXPECT_FALSE(windows["A"]->Opened);
}

TEST_F(UIModuleTest, WindowsFadeInAndOutAndReopeningDuringTheFadeOutReusesTheRoot) {
    module.Open("A");
    UIView* root = windows["A"]->view;
    // Checked before any frame has run: the window starts out nearly transparent.
    EXPECT_LT(root->fadeGroup->alpha, 0.1f);
    Frames(6);
    EXPECT_EQ(root->fadeGroup->alpha, 1.0f);
    EXPECT_TRUE(root->fadeGroup->interactable);

    module.Close("A", ctx);
    // Input to the window is cut off at the call, not when the fade ends.
    EXPECT_FALSE(root->fadeGroup->interactable);
    Frames(1);
    // After one frame the fade-out is part of the way through, so the next Open meets a fade that
    // is still running.
    EXPECT_GT(root->fadeGroup->alpha, 0.2f);
    EXPECT_LT(root->fadeGroup->alpha, 1.0f);
    module.Open("A");
    EXPECT_EQ(windows["A"]->view, root) << "the root still fading out is taken again";
    EXPECT_LT(root->fadeGroup->alpha, 0.1f) << "and fades in from nothing";
    Frames(6);
    EXPECT_TRUE(root->gameObject().activeSelf()) << "the cancelled fade-out does not hide it";
    EXPECT_EQ(root->fadeGroup->alpha, 1.0f);

    module.Close("A", ctx);
    Frames(6);
    EXPECT_FALSE(root->gameObject().activeSelf()) << "a finished fade-out hides the root";
}

TEST_F(UIModuleTest, ALocaleChangeRelocalisesOpenWindowsOnly) {
    module.Open("A");
    module.Open("B");
    module.Close("B", ctx);
    ASSERT_EQ(Title("A"), "en:TITLE");
    ASSERT_TRUE(languages.SelectLocale("de"));
    EXPECT_EQ(Title("A"), "de:TITLE");
    // The presenter keeps its view pointer after closing, which is why the title can still be
    // read. It shows the text from the last opening.
    EXPECT_EQ(Title("B"), "en:TITLE");
}

TEST_F(UIModuleTest, AMessageWhileOneIsShowingIsDroppedAndThePopUpStaysOutOfTheStack) {
    module.Open("HUD");
    module.OpenPopUp("FIRST");
    module.OpenPopUp("SECOND");
    EXPECT_TRUE(popUp.Opened);
    // The second message is not queued either: after the first one is closed it has to be sent
    // again before it shows.
    EXPECT_EQ(popUp.text, "FIRST");
    EXPECT_FALSE(popUp.view->canvas->overrideSorting);
    EXPECT_EQ(module.OpenedWindows(), 0);
    module.ClosePopUp(popUp, ctx);
    EXPECT_FALSE(popUp.Opened);
    module.OpenPopUp("SECOND");
    EXPECT_EQ(popUp.text, "SECOND");
}

TEST_F(UIModuleTest, WindowsOpenUnderTheWorldCanvasWindowRootAndThePopUpUnderItsPopUpRoot) {
    Core::SceneDataModule sceneData;
    sceneData.Init(ctx);
    RegisterWorldCanvasTemplate();
    Engine::Templates::Instantiate(WorldCanvasTemplate);
    // No frame runs in this test, so the pending starts are run by hand before the canvas is
    // looked up.
    Engine::SceneLoop::RunPendingStarts();
    WorldCanvas* canvas = WorldCanvas::First(ctx);
    ASSERT_NE(canvas, nullptr);
    module.Open("A");
    module.OpenPopUp("FIRST");
    EXPECT_EQ(windows["A"]->view->transform().parent(), &canvas->uiRoot->transform());
    EXPECT_EQ(popUp.view->transform().parent(), &canvas->popUpRoot->transform());
    // sceneData is local to this test while the context belongs to the fixture and outlives it, so
    // it has to be taken out here.
    sceneData.Dispose(ctx);
}

TEST_F(UIModuleTest, SubscriptionsLiveForOneOpening) {
    Core::Var<int> amount;
    std::vector<int> seen;
    module.Open("A");
    // Subscribing reports the current value at once, which gives the leading 0. The change to 5
    // arrives while the window is open; the change to 6 comes after Close has dropped the
    // subscription.
    windows["A"]->Subscribe<int>(amount, [&seen](const int&, const int& now) { seen.push_back(now); });
    amount.Value(5);
    module.Close("A", ctx);
    amount.Value(6);
    EXPECT_EQ(seen, (std::vector<int>{0, 5}));
    EXPECT_TRUE(windows["A"]->subscriptions.empty());
}

TEST_F(UIModuleTest, AnUnknownKeyIsReportedAndOpensNothing) {
    module.Open("Nowhere");
    module.Open("HUD");
    // The failed opening used up no sorting order, so the display still gets 1.
    EXPECT_EQ(Order("HUD"), 1);
}

// A window opened by its presenter's type with the data it shows.
class NoteWindow final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "Note";
    std::string text;
    int32_t count = 0;
    std::string shown;
    void SetData(std::string newText, int32_t newCount) {
        text = std::move(newText);
        count = newCount;
    }
    // The shown text is put together during Bind, so it is right only if SetData ran before.
    void Bind(Core::GameContext& context, UIView& root) override {
        BasePresenter::Bind(context, root);
        shown = text + " x" + std::to_string(count);
    }
};
// Has a key but is never registered, so the lookup finds no presenter at all.
class Unregistered final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "Unregistered";
};
// Shares its key with the CountingPresenter registered for A, so the lookup finds a presenter of
// the wrong type.
class ImpostorOfA final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "A";
};

// The presenter outlives the window manager's disposal in TearDown.
class TypedOpenTest : public UIModuleTest {
protected:
    // A local in the test body would be destroyed before TearDown runs.
    NoteWindow note;
};

TEST_F(TypedOpenTest, AWindowOpensByItsTypeWithItsDataAndAMissingOneIsReported) {
    Engine::Templates::Register(NoteWindow::WindowKey, WindowTemplate);
    pools
        .RegisterPool(ctx, NoteWindow::WindowKey, Core::ComponentReference<UIView>(NoteWindow::WindowKey),
                      false, 0)
        .GetResult();
    note.key = NoteWindow::WindowKey;
    RegisterPresenter(ctx, note);
    Tests::LogCapture log;

    EXPECT_EQ(Open<NoteWindow>(ctx, "three", 3), &note);
    EXPECT_TRUE(note.Opened);
    EXPECT_EQ(note.shown, "three x3") << "the data is there before the window binds";
    EXPECT_EQ(FindWindow<NoteWindow>(ctx), &note);

    EXPECT_EQ(Open<Unregistered>(ctx), nullptr);
    EXPECT_EQ(Open<ImpostorOfA>(ctx), nullptr) << "the presenter under the key is of another type";
    EXPECT_FALSE(windows["A"]->Opened);
    // The list is compared whole, so the successful opening of the note must have logged no error.
    // A wrong type is reported with the same words as a missing presenter.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"No presenters registered for key Unregistered",
                                        "No presenters registered for key A"}));
    module.Close(note, ctx);
}

TEST_F(UIModuleTest, AQueuedOpenCommandOpensItsWindow) {
    OpenWindowSubsystem runner;
    runner.OnAwake(ctx);
    Core::Execute(ctx, OpenWindowCommand{{}, "A"});
    // The update is called by hand because no frames run here; the window is expected open once it
    // returns.
    runner.OnUpdate({});
    EXPECT_TRUE(windows["A"]->Opened);
    runner.Dispose();
}

}  // namespace
}  // namespace Orvane::Game::UI
