/*
 * Covers the helpers that windows are built from: canvas group fades, fitting to the safe area,
 * lists of elements made from templates, and controllers that borrow their view from a pool. The
 * fixture gives each test a scene and a frame driver stepping 0.1 per frame. Fades and safe-area
 * checks move on as frames run, though a fade takes its first step inside the call. Destroyed list
 * elements are counted only after a frame, while the pooled controller is tested without running
 * any.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Camera/Screen.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/BaseUiController.h"
#include "Game/UI/FadeGroupExtensions.h"
#include "Game/UI/SafeAreaHelper.h"
#include "Game/UI/ViewList.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Game::UI {
namespace {

using Engine::GameObject;
using Engine::Vector2;

class ViewHelpersTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        // A fade of 0.35 spans several frames at this step, so a test can look at it partway.
        driver.SetFrameStep(0.1f);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
    }
    Engine::FrameDriver driver;
};

TEST_F(ViewHelpersTest, AFadeInTakesTapsFromItsStartAndAFadeOutLetsThemThroughOnlyAtItsEnd) {
    GameObject* object = GameObject::Create("Panel");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    // Both flags start off, so finding them on after the call shows that the fade itself set them.
    group->interactable = false;
    group->blocksRaycasts = false;
    FadeGroupExtensions::Fade(*group, 0.35f, true);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_LT(group->alpha, 0.1f);
    driver.RunFrames(1);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    // Ten frames add up to 1.0, well past the 0.35 of the fade, so this also checks that alpha
    // stays at its end value.
    driver.RunFrames(10);
    EXPECT_EQ(group->alpha, 1.0f);

    // The object is switched off before the fade-out starts. Alpha must still reach 0, so the fade
    // does not depend on an active object.
    object->SetActive(false);
    FadeGroupExtensions::Fade(*group, 0.35f, false);
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_GT(group->alpha, 0.9f) << "the first step is taken at once";
    driver.RunFrames(2);
    EXPECT_LT(group->alpha, 0.9f);
    EXPECT_TRUE(group->blocksRaycasts) << "taps are held back until the last step";
    driver.RunFrames(10);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(object->activeSelf()) << "the fade never shows or hides its object";

    FadeGroupExtensions::Fade(*group, 0.35f, true);
    // Destroyed at once, while the fade-in still has steps left to take.
    Engine::DestroyImmediate(object);
    driver.RunFrames(6);  // a group destroyed on the way ends its fade
}

TEST_F(ViewHelpersTest, TheSafeAreaIsAppliedOnTheFirstFrameAndRefittedInTheFrameItChanges) {
    Engine::Screen::SetSize(1000, 2000);
    Engine::Screen::SetSafeArea({0.0f, 100.0f, 1000.0f, 1800.0f});
    GameObject* object = GameObject::Create("Root");
    auto* rect = object->AddComponent<Engine::RectTransform>();
    auto* helper = object->AddComponent<SafeAreaHelper>();
    helper->rectLayout = rect;
    // The stored area starts out empty, so the first frame sees a change and applies the real one.
    EXPECT_EQ(helper->lastSafeArea, Engine::Rect{});
    driver.RunFrames(1);
    // The anchors are shares of the screen: 100 / 2000 = 0.05 at the bottom and (100 + 1800) /
    // 2000 = 0.95 at the top. The full width gives 0 and 1.
    EXPECT_EQ(rect->anchorMin(), Vector2(0.0f, 0.05f));
    EXPECT_EQ(rect->anchorMax(), Vector2(1.0f, 0.95f));

    // The device turns: the notch is on the left now.
    Engine::Screen::SetSize(2000, 1000);
    Engine::Screen::SetSafeArea({100.0f, 0.0f, 1800.0f, 1000.0f});
    driver.RunFrames(1);
    // The same sums now apply to the width: 100 / 2000 = 0.05 and 1900 / 2000 = 0.95.
    EXPECT_EQ(rect->anchorMin(), Vector2(0.05f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), Vector2(0.95f, 1.0f));

    // Set by hand as a marker that a renewed fit would overwrite.
    rect->SetAnchorMin({0.5f, 0.5f});
    driver.RunFrames(1);
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f)) << "an unchanged safe area is not applied again";
    // A direct Refresh fits the rectangle even though the area has not changed since the last
    // time.
    helper->Refresh();
    EXPECT_EQ(rect->anchorMin(), Vector2(0.05f, 0.0f));
}

// The list and its rows point at the caller's context, so a changed prefix shows up at the next
// Refresh. The context has to outlive them.
struct RowContext : ViewListContext {
    std::string prefix;
};

class Row final : public ViewListElement<std::string, RowContext> {
public:
    int refreshes = 0;
    std::string shown;
    // Uses both the context and the data, so the list must set them before the first call.
    void Refresh() override {
        ++refreshes;
        shown = context->prefix + data;
    }
};

// Takes an int, which makes it the wrong element for the list of strings offered to it below.
class Counter final : public ViewListElement<int, RowContext> {};

TEST_F(ViewHelpersTest, APlainListAppendsOneElementPerItemAndDestroysWhatItClears) {
    Engine::Templates::Register("Row", [](GameObject& root) { root.AddComponent<Row>(); });
    Engine::Templates::Register("Counter", [](GameObject& root) { root.AddComponent<Counter>(); });
    GameObject* parent = GameObject::Create("List");
    auto* root = parent->AddComponent<Engine::RectTransform>();
    RowContext context;
    context.prefix = "#";
    ViewList<RowContext> list("Row", root, context);
    EXPECT_EQ(context.viewList, &list);

    list.SetData(std::vector<std::string>{"a", "b"});
    list.SetData(std::vector<std::string>{"c"});
    ASSERT_EQ(list.views.length, 3) << "a fill appends after the elements there are";
    std::vector<std::string> shown;
    for (int32_t i = 0; i < list.views.length; ++i) {
        // The cast holds because the "Row" template puts a Row on each root.
        auto* row = static_cast<Row*>(list.views.data[i].Get());
        shown.push_back(row->shown);
        EXPECT_EQ(row->context, &context);
        EXPECT_EQ(row->transform().parent(), &parent->transform());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"#a", "#b", "#c"}));

    context.prefix = "*";
    list.Refresh();
    auto* middle = static_cast<Row*>(list.views.data[1].Get());
    EXPECT_EQ(middle->shown, "*b");
    // One refresh came from filling the list and one from the Refresh above.
    EXPECT_EQ(middle->refreshes, 2);

    list.Remove(*middle);
    // A destroyed element leaves its parent only once a frame has passed, so the children are
    // counted after it.
    Frame();
    EXPECT_EQ(list.views.length, 2);
    EXPECT_EQ(parent->transform().childCount(), 2);
    list.Clear();
    Frame();
    EXPECT_EQ(list.views.length, 0);
    EXPECT_EQ(parent->transform().childCount(), 0);

    ViewList<RowContext> counters("Counter", root, context);
    // The mismatch between item and element type is found at run time, when an element has already
    // been made from the template.
    EXPECT_THROW(counters.SetData(std::vector<std::string>{"x"}), std::logic_error);
    Frame();
    EXPECT_EQ(parent->transform().childCount(), 0) << "the refused element does not stay behind";
}

class InventoryView final : public BaseUiView {
public:
    std::vector<std::string> journal;
    void Open() override { journal.push_back("Open"); }
    void Close() override { journal.push_back("Close"); }
};

// The key is a plain member so that the test can point the same controller at another pool.
// ViewKey returns a view into it, so the string must not change while that view is in use.
class InventoryController final : public BaseUiController<InventoryView> {
public:
    std::string key = "Inventory";
    std::string_view ViewKey() const override { return key; }

protected:
    void SetUpView(InventoryView& opened) override { opened.journal.push_back("SetUpView"); }
};

TEST_F(ViewHelpersTest, APooledWindowOpensItsViewFromThePoolAndHandsItBack) {
    Core::GameContext ctx;
    Core::CompositePool<BaseUiView> pools;
    ctx.Set<Core::CompositePool<BaseUiView>>(&pools);
    Engine::Templates::Register("Inventory", [](GameObject& root) { root.AddComponent<InventoryView>(); });
    Engine::Templates::Register("Plain", [](GameObject& root) { root.AddComponent<BaseUiView>(); });
    for (const char* key : {"Inventory", "Plain"})
        pools.RegisterPool(ctx, key, Core::ComponentReference<BaseUiView>(key), false, 0).GetResult();

    InventoryController controller;
    controller.Init(ctx);
    EXPECT_EQ(controller.pool, &pools);
    controller.Open(ctx);
    ASSERT_NE(controller.view, nullptr);
    // Kept separately because Close clears the controller's pointer; the view itself lives on in
    // the pool and can still be inspected.
    InventoryView* view = controller.view;
    EXPECT_EQ(view->key, "Inventory");
    // The controller prepares the view before the view is told to open.
    EXPECT_EQ(view->journal, (std::vector<std::string>{"SetUpView", "Open"}));
    controller.Close(ctx);
    EXPECT_EQ(controller.view, nullptr);
    EXPECT_EQ(view->journal.back(), "Close");
    EXPECT_EQ(pools.GetPool("Inventory").cachedObjects.length, 1);
    controller.Close(ctx);
    EXPECT_EQ(pools.GetPool("Inventory").cachedObjects.length, 1) << "closing twice hands back nothing more";

    Tests::LogCapture log;
    controller.key = "Plain";
    // The "Plain" pool yields a BaseUiView that is not an InventoryView. The controller must hand
    // it back, log one error and stay without a view.
    controller.Open(ctx);
    EXPECT_EQ(controller.view, nullptr);
    EXPECT_EQ(pools.GetPool("Plain").cachedObjects.length, 1) << "a view of another kind goes back";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    pools.Dispose();
    ctx.Unset<Core::CompositePool<BaseUiView>>(&pools);
}

}  // namespace
}  // namespace Orvane::Game::UI
