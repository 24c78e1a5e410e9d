/*
 * Checks how elements that follow a point in the world are taken from pools, hung under the
 * canvas's world root and placed on the screen. Creating one adds it to the context's element bin;
 * the canvas subsystem places it at once if it is awake and a camera is published, and again on
 * each OnUpdate. The tests therefore choose with care when to publish a camera, wake the
 * subsystem, create elements and step. The last test looks at the canvas of a booted game instead
 * of the small scene.
 */
#include "Game/UI/WorldCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/WorldCanvasSubsystem.h"
#include "Features/WorldPopUps/WorldPopUp.h"
#include "Support/AllocationCounter.h"
#include "Support/GameHarness.h"
#include "Support/WorldCanvasScene.h"

namespace Orvane::Features::UI {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using WorldPopUps::WorldPopUp;
using WorldPopUps::WorldPopUpApi;

// The least an element needs here: the pop-up component and the rect that its position is written
// to. The `rt` link is set by hand, and Placed reads through it.
void MarkerTemplate(GameObject& root) {
    auto* marker = root.AddComponent<WorldPopUp>();
    marker->rt = root.AddComponent<Engine::RectTransform>();
}

class Source final : public WorldPopUps::IPopUpSource {
public:
    // Not owned; a test must set it before passing the source to a factory.
    Engine::Transform* transform = nullptr;
    Engine::Transform* Transform() const override { return transform; }
    void SetTransform(Engine::Transform* value) override { transform = value; }
};

class WorldCanvasTest : public Tests::WorldCanvasScene {
protected:
    // The template is registered before either pool is set up, as both refer to it by the name
    // "Marker". Nothing is made ahead, so the idle counts start at 0 and the tests can check them
    // exactly.
    void SetUp() override {
        WorldCanvasScene::SetUp();
        Engine::Templates::Register("Marker", MarkerTemplate);
        pool.WarmUp(ctx, false, 0).GetResult();
        // Two routes to the same component: WorldCanvas::Create draws from this single pool,
        // WorldPopUpApi from the composite pool under the pop-up's key. The context gets pointers
        // only; the fixture owns both.
        ctx.Set<Core::ComponentPool<WorldPopUp>>(&pool);
        ctx.Set<Core::CompositePool<WorldPopUp>>(&pools);
        pools
            .RegisterPool(ctx, WorldPopUpApi::Key<WorldPopUp>(),
                          Core::ComponentReference<WorldPopUp>("Marker"), false, 0)
            .GetResult();
    }
    void TearDown() override {
        // The pools let go of their objects while the scene and its context still stand, the
        // reverse of SetUp.
        pool.Dispose();
        pools.Dispose();
        WorldCanvasScene::TearDown();
    }

    Core::Bin<IWorldCanvasElement*>& Elements() { return ctx.GetBin<IWorldCanvasElement*>(); }
    static Vector2 Placed(const WorldPopUp& element) { return element.rt->anchoredPosition(); }
    static bool Shown(const WorldPopUp& element) { return element.gameObject().activeSelf(); }

    // Built with the fixture, before SetUp registers "Marker", so the reference can hold no more
    // than the name at that point.
    Core::ComponentPool<WorldPopUp> pool{Core::ComponentReference<WorldPopUp>("Marker")};
    Core::CompositePool<WorldPopUp> pools;
};

TEST_F(WorldCanvasTest, TheTemplatePublishesOneCanvasWithItsRootsStretchedOverTheScreen) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ctx.GetBin<WorldCanvas*>().elems.length, 1);
    EXPECT_EQ(canvas->rt->sizeDelta(), Vector2(200.0f, 100.0f));
    for (Engine::RectTransform* root :
         {canvas->worldRoot, canvas->uiRoot, canvas->psRoot, canvas->popUpRoot}) {
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->transform().parent(), &canvas->transform());
        EXPECT_EQ(root->rect().size(), Vector2(200.0f, 100.0f));
    }
    // Later siblings are drawn over earlier ones, so the order from back to front is world,
    // windows, pop-ups. The place of `psRoot` is not checked.
    EXPECT_LT(canvas->worldRoot->transform().GetSiblingIndex(), canvas->uiRoot->transform().GetSiblingIndex())
        << "world elements are drawn under the windows";
    EXPECT_LT(canvas->uiRoot->transform().GetSiblingIndex(),
              canvas->popUpRoot->transform().GetSiblingIndex());
}

// Both viewport coordinates in [-0.5, 1.5], bounds included, and in front of the camera; the position is
// written even while the element is off, so that it can slide in.
TEST_F(WorldCanvasTest, ElementsArePlacedOnCreationAndHiddenOutsideHalfAScreenBeyondEachEdge) {
    PublishCamera();
    canvasSubsystem.OnAwake(ctx);
    WorldPopUp* element = WorldCanvas::Create<WorldPopUp>(ctx, AtViewport(0.75f, 0.25f), Vector3(0.0f));
    EXPECT_EQ(Placed(*element), OnCanvas(0.75f, 0.25f)) << "placed in its Create, before any frame";
    EXPECT_TRUE(Shown(*element));

    struct Case {
        float x, y;
        bool shown;
    };
    // One element goes through all cases, so it also has to come back after being hidden: (0.5,
    // -0.5001) hides it and (1.4, 0.2) shows it again. Each bound is tried exactly and a
    // ten-thousandth beyond. Keep (0.3, 0.6) last, since the check behind the camera expects the
    // element to be left there.
    for (const Case& c :
         {Case{-0.5f, 0.5f, true}, Case{1.5f, 0.5f, true}, Case{0.5f, -0.5f, true}, Case{0.5f, 1.5f, true},
          Case{1.5001f, 0.5f, false}, Case{-0.5001f, 0.5f, false}, Case{0.5f, 1.5001f, false},
          Case{0.5f, -0.5001f, false}, Case{1.4f, 0.2f, true}, Case{0.3f, 0.6f, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        element->SetTargetPosition(AtViewport(c.x, c.y));
        canvasSubsystem.OnUpdate({});
        EXPECT_EQ(Shown(*element), c.shown);
        // The position is checked for hidden cases too. The tolerance absorbs the rounding of a
        // trip from viewport to world and back.
        EXPECT_NEAR(Placed(*element).x, OnCanvas(c.x, c.y).x, 1e-3f);
        EXPECT_NEAR(Placed(*element).y, OnCanvas(c.x, c.y).y, 1e-3f);
    }

    // Behind the camera: the projected x and y (here the screen's centre) say nothing of where it is.
    element->SetTargetPosition({0.0f, 0.0f, -10.0f});
    canvasSubsystem.OnUpdate({});
    EXPECT_FALSE(Shown(*element));
    EXPECT_EQ(Placed(*element), OnCanvas(0.3f, 0.6f)) << "left where it was last seen";
    element->SetTargetPosition(AtViewport(0.5f, 0.5f));
    canvasSubsystem.OnUpdate({});
    EXPECT_TRUE(Shown(*element));
}

TEST_F(WorldCanvasTest, AnElementMadeBeforeAnyCameraIsPlacedByTheFirstFrameStep) {
    canvasSubsystem.OnAwake(ctx);
    WorldPopUp* early = WorldCanvas::Create<WorldPopUp>(ctx, AtViewport(0.75f, 0.5f), Vector3(0.0f));
    canvasSubsystem.OnUpdate({});
    EXPECT_EQ(Placed(*early), Vector2(0.0f, 0.0f)) << "no camera yet: it keeps the template's place";
    // The subsystem is not woken again: a camera published late is picked up by the next step.
    PublishCamera();
    canvasSubsystem.OnUpdate({});
    EXPECT_EQ(Placed(*early), OnCanvas(0.75f, 0.5f));
}

TEST_F(WorldCanvasTest, TheFactoryFormsParentUnderTheWorldRootAndFollowTheirTarget) {
    PublishCamera();
    canvasSubsystem.OnAwake(ctx);
    GameObject* unit = GameObject::Create("Unit");
    unit->transform().SetPosition(AtViewport(0.25f, 0.5f));
    const Vector3 up(0.0f, 2.5f, 0.0f);

    // This form takes a transform to follow instead of a fixed point, and the caller gives the
    // offset. The keyed form below takes both from the source and its own default.
    WorldPopUp* unkeyed = WorldCanvas::Create<WorldPopUp>(ctx, &unit->transform(), up);
    Source source;
    source.transform = &unit->transform();
    WorldPopUp* keyed = WorldPopUpApi::Create<WorldPopUp>(ctx, source);
    for (WorldPopUp* element : {unkeyed, keyed}) {
        EXPECT_EQ(element->transform().parent(), &canvas->worldRoot->transform());
        EXPECT_EQ(element->Target(), &unit->transform());
    }
    EXPECT_EQ(unkeyed->Offset(), up);
    EXPECT_EQ(keyed->Offset(), Vector3(0.0f, 1.0f, 0.0f)) << "one unit up";
    EXPECT_EQ(keyed->key, "WorldPopUp");
    // The bin keeps the order of creation, whichever pool an element came from.
    ASSERT_EQ(Elements().elems.length, 2);
    EXPECT_EQ(Elements().elems.data[0], unkeyed);
    EXPECT_EQ(Elements().elems.data[1], keyed);

    Engine::Handle<WorldPopUp> handle(keyed);
    // Removing clears the handle, takes the element out of the bin and returns it to its pool. The
    // object itself lives on, which is why `keyed` can still be read below.
    WorldPopUpApi::Remove(ctx, handle);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Elements().elems.length, 1);
    EXPECT_TRUE(keyed->IsPooledIdle());
    WorldPopUpApi::Remove(ctx, handle);  // a cleared handle
    // Still one idle object: the second removal did not hand the same pop-up back twice.
    EXPECT_EQ(pools.GetPool("WorldPopUp").cachedObjects.length, 1);

    WorldPopUp* doomed = WorldPopUpApi::Create<WorldPopUp>(ctx, source);
    Engine::Handle<WorldPopUp> gone(doomed);
    // The bin holds plain pointers, so the element is taken out by hand before its object is
    // destroyed; otherwise the bin would keep a dangling entry.
    Core::Remove(Elements(), static_cast<IWorldCanvasElement*>(doomed));
    Engine::DestroyImmediate(&doomed->gameObject());
    // A live handle is cleared by Remove, but one whose object is gone is not touched, so a copy
    // is kept for comparison. The one element left in the bin is `unkeyed`.
    const Engine::Handle<WorldPopUp> before = gone;
    WorldPopUpApi::Remove(ctx, gone);
    EXPECT_EQ(gone, before) << "a destroyed pop-up's handle is left as it was";
    EXPECT_EQ(Elements().elems.length, 1);
}

TEST_F(WorldCanvasTest, AFrameStepPlacesEveryElementWithoutAllocating) {
    PublishCamera();
    canvasSubsystem.OnAwake(ctx);
    std::vector<WorldPopUp*> elements;
    for (int i = 0; i < 32; ++i)
        elements.push_back(WorldCanvas::Create<WorldPopUp>(ctx, AtViewport(0.5f, 0.5f), Vector3(0.0f)));
    // Steps of 0.03 put the last of the 32 elements at 0.93, so all stay on the screen and none is
    // switched off during the measured step.
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i]->SetTargetPosition(AtViewport(0.03f * static_cast<float>(i), 0.25f));
    // Creation happens outside the scope because it may allocate. The count is copied out so that
    // the test macros run after measuring has ended.
    int64_t allocations = 0;
    {
        Tests::AllocationScope scope;
        canvasSubsystem.OnUpdate({});
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
    // Element 10 belongs at 10 * 0.03 = 0.3. This shows that the step did its work, so the zero
    // above does not come from doing nothing.
    EXPECT_NEAR(Placed(*elements[10]).x, OnCanvas(0.3f, 0.25f).x, 1e-3f);
}

TEST_F(WorldCanvasTest, WakingGivesTheCanvasTheInterfaceCameraOrElseTheMainCamera) {
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->SetTag("MainCamera");
    Engine::Camera* main = mainObject->AddComponent<Engine::Camera>();
    // With no camera in the context's bin, waking falls back to the one tagged as main.
    canvasSubsystem.OnAwake(ctx);
    EXPECT_EQ(canvas->canvas->worldCamera, main);
    // The first subsystem is disposed before the second wakes, so only one listens to the element
    // bin at a time.
    canvasSubsystem.Dispose();

    Engine::Camera* ui = GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
    // Being in this bin is what makes it the interface camera. It wins although the main camera
    // still exists.
    Core::Add(ctx.GetBin<Engine::Camera*>(), ui);
    WorldCanvasSubsystem second;
    second.OnAwake(ctx);
    EXPECT_EQ(canvas->canvas->worldCamera, ui);
    second.Dispose();
    EXPECT_EQ(Elements().onAdd.length, 0) << "disposing leaves no listener behind";
}

// The booted game publishes one canvas, drawn with the interface camera, or else the main camera.
TEST(WorldCanvasInTheGame, TheBootedGamePublishesOneWorldCanvas) {
    Tests::GameHarness game;
    game.Boot();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // The start-up goes on in the frames below; the camera has to outlive any scene loaded in
    // them.
    camera->KeepAcrossLoads();
    Engine::Camera* main = camera->AddComponent<Engine::Camera>();
    game.RunFrames(10);
    ASSERT_NE(game.Host().Initializer(), nullptr);
    ASSERT_TRUE(game.Host().Initializer()->initialized);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    ASSERT_EQ(ctx.GetBin<WorldCanvas*>().elems.length, 1);
    WorldCanvas* canvas = WorldCanvas::First(ctx);
    // Null when the game published no interface camera; the expectation then turns to the main
    // camera made above.
    Engine::Camera* ui = Core::Instance(ctx.GetBin<Engine::Camera*>());
    EXPECT_EQ(canvas->canvas->worldCamera, ui != nullptr ? ui : main);
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Orvane::Features::UI
