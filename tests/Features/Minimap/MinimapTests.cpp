/*
 * Exercises the minimap and the target pointers on a bare scene, without booting the game. The
 * minimap fixture provides a marker pool, pictograms, a world rectangle and a view, sends create,
 * update and remove commands straight to their runners, and steps the subsystem by hand with
 * Frame. The pointer fixture does the same with a camera looking down and pointers filed by hashed
 * key. Both publish what they build in a GameContext of their own, through which runners,
 * subsystems and tests find the same markers and views.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Minimap/Private/IMapElement.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/MapElementCommands.h"
#include "Features/Minimap/Private/MinimapConfig.h"
#include "Features/Minimap/Private/TargetPointer.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Minimap {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A map element whose answers are plain public fields, so that a test can move it between frames
// by assigning at. The yaw is in degrees about the vertical axis. Markers are keyed by the
// element, so it has to outlive the frames that place its marker.
class Element final : public IMapElement {
public:
    Element(Vector3 at, bool player = false, float yaw = 0.0f) : at(at), player(player), yaw(yaw) {}
    bool IsPlayer() const override { return player; }
    Vector3 Position() const override { return at; }
    Engine::Quaternion Rotation() const override { return Engine::QuaternionFromEuler({0.0f, yaw, 0.0f}); }

    Vector3 at;
    bool player;
    float yaw;
};

void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
// World positions get a tolerance of a centimetre, ten times wider than the one for map points
// above.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-2f);
}

// A point maps to its share of the world rectangle times the map size and the scale, with world z
// becoming map y. For x = 0 that is (0 + 100) / 200 * 640 = 320, and for z = 250 it is (250 - 50)
// / 400 * 320 = 160. Nothing is clamped: x = -150 gives -50 / 200 * 640 = -160.
TEST(MinimapMappingTest, WorldPointsMapOntoTheMapPictureLinearly) {
    const Engine::Rect world{-100.0f, 50.0f, 200.0f, 400.0f};
    const Engine::Rect map{0.0f, 0.0f, 640.0f, 320.0f};
    struct Case {
        Vector3 p;
        float scale;
        Vector2 expected;
    };
    const Case cases[] = {
        {{-100.0f, 7.0f, 50.0f}, 1.0f, {0.0f, 0.0f}},  // the minimum corner; height plays no part
        {{100.0f, 0.0f, 450.0f}, 1.0f, {640.0f, 320.0f}},
        {{0.0f, 0.0f, 250.0f}, 1.0f, {320.0f, 160.0f}},
        {{0.0f, 0.0f, 250.0f}, 2.0f, {640.0f, 320.0f}},
        {{-150.0f, 0.0f, 0.0f}, 1.0f, {-160.0f, -40.0f}},  // outside the rectangle keeps going
    };
    for (const Case& c : cases) {
        const Vector2 m = MapPoint(world, map, c.p, c.scale);
        EXPECT_NEAR(m.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(m.y, c.expected.y, 1e-3f);
    }
}

// Sets up a minimap over a world of 100 by 100 with one pictogram for each behaviour under test.
// The subsystem and the three runners are members driven directly, so nothing happens between two
// calls that the test did not ask for.
class MinimapTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        // The builder is registered under the template's name before the pool is provided, because
        // the pool's asset refers to it by that name.
        Engine::Templates::Register(std::string(MapElementTemplate), BuildMapElement);
        markerPool.asset = MapElementProvider::Asset(std::string(MapElementTemplate));
        markerPool.Provide(ctx).GetResult();
        // The number is the marker's scale. The first flag makes the marker turn with its element,
        // the second puts it on the view's layer for static elements.
        PictogramData plain{"", {1.0f, 0.0f, 0.0f, 1.0f}, 1.5f, false, false};
        PictogramData turning{"", {0.0f, 1.0f, 0.0f, 1.0f}, 1.0f, true, false};
        PictogramData fixed{"", {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f, false, true};
        pictograms.insert_or_assign(PictogramType::Player, turning);
        pictograms.insert_or_assign(PictogramType::Enemy, plain);
        pictograms.insert_or_assign(PictogramType::Ally, turning);
        pictograms.insert_or_assign(PictogramType::Business, fixed);
        ctx.Set<PictogramsConfig>(&pictograms);
        ctx.Get<MinimapWorld>()->size = {0.0f, 0.0f, 100.0f, 100.0f};
        hud = Engine::GameObject::Create("Minimap");
        view = &BuildMinimapView(*hud);
        view->map->SetSizeDelta({640.0f, 640.0f});
        AddMinimapView(ctx, *hud);
        minimap.OnAwake(ctx);
        create.OnAwake(ctx);
        create.OnStart(ctx);
        update.OnAwake(ctx);
        update.OnStart(ctx);
        remove.OnAwake(ctx);
    }
    // Takes things down in the reverse order of SetUp: runners and subsystem go before the marker
    // pool, and the pool before the scene.
    void TearDown() override {
        remove.Dispose();
        update.Dispose();
        create.Dispose();
        minimap.Dispose();
        markerPool.Dispose(ctx);
        SceneTest::TearDown();
    }

    // Runs the command on the runner itself, so the marker exists on return and an exception
    // reaches the caller, which the test of missing pictograms relies on. The type must be in the
    // fixture's pictograms, or Run throws.
    void Add(Element& element, PictogramType type, bool hidden = false) {
        CreateMapElementCommand command;
        command.mapElement = &element;
        command.pictogramType = type;
        command.hiddenByDefault = hidden;
        create.Run(command, ctx);
    }
    MapElement* MarkerOf(const Element& element) {
        MapElement* marker = nullptr;
        return Core::TryGet(ctx.GetKeyBin<MapElement*>(), MarkerKey(element), marker) ? marker : nullptr;
    }
    void Frame() { minimap.OnUpdate({}); }

    Tests::LogCapture logs;  // the pictograms have no icons
    Core::GameContext ctx;
    MapElementProvider markerPool;
    PictogramsConfig pictograms;
    Engine::GameObject* hud = nullptr;
    MinimapView* view = nullptr;
    MinimapSubsystem minimap;
    CreateMapElementCommandRunner create;
    UpdateMapElementCommandRunner update;
    RemoveMapElementCommandRunner remove;
};

TEST_F(MinimapTest, TheMapScrollsUnderThePlayerAndTheOtherMarkersFollowAFrameLater) {
    // The map picture is 640 by 640 over a 100 by 100 world: 6.4 map units a metre.
    Element player({50.0f, 0.0f, 50.0f}, true);
    // Ten metres east and ten south of the player, which at 6.4 units a metre is 64 to the right
    // and 64 down on the map.
    Element enemy({60.0f, 0.0f, 40.0f});
    Add(player, PictogramType::Player);
    Add(enemy, PictogramType::Enemy);
    MapElement* playerMarker = MarkerOf(player);
    MapElement* enemyMarker = MarkerOf(enemy);
    ASSERT_NE(playerMarker, nullptr);
    ASSERT_NE(enemyMarker, nullptr);
    EXPECT_EQ(&playerMarker->Transform().parent()->gameObject(), &view->elementsRoot->gameObject());
    EXPECT_EQ(enemyMarker->Transform().localScale(), Vector3(1.5f));
    EXPECT_EQ(enemyMarker->icon->color, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    // Before the first frame the map offset is zero, so both markers land on their raw map points:
    // the enemy on 60 * 6.4 = 384 and 40 * 6.4 = 256, the player on 320 and 320. The player's
    // point, negated, becomes the offset.
    Frame();
    // The enemy, registered after the player, is placed first, with the offset of the frame before.
    ExpectNear(enemyMarker->rt->anchoredPosition(), Vector2(384.0f, 256.0f));
    ExpectNear(playerMarker->rt->anchoredPosition(), Vector2(320.0f, 320.0f));
    ExpectNear(view->map->anchoredPosition(), Vector2(-320.0f, -320.0f));
    ExpectNear(minimap.mapOffset, Vector2(-320.0f, -320.0f));

    // Now the stored offset counts: the enemy moves to 384 - 320 = 64 and 256 - 320 = -64, and the
    // player to the centre of the view.
    Frame();
    ExpectNear(playerMarker->rt->anchoredPosition(), Vector2(0.0f, 0.0f));
    ExpectNear(enemyMarker->rt->anchoredPosition(), Vector2(64.0f, -64.0f));

    // At the world's minimum corner the player maps to the map's minimum corner.
    player.at = {0.0f, 0.0f, 0.0f};
    Frame();
    ExpectNear(view->map->anchoredPosition(), Vector2(0.0f, 0.0f));
}

TEST_F(MinimapTest, TurningMarkersFollowTheirElementsHeading) {
    Element east({10.0f, 0.0f, 10.0f}, false, 90.0f);
    Element still({20.0f, 0.0f, 10.0f}, false, 90.0f);
    Add(east, PictogramType::Ally);
    Add(still, PictogramType::Enemy);
    Frame();
    // Yaw runs clockwise seen from above while a positive z rotation in the UI runs
    // counter-clockwise, so a heading of 90 degrees becomes -90, read back as 270.
    EXPECT_NEAR(MarkerOf(east)->Transform().localEulerAngles().z, 270.0f, 1e-3f);
    // The enemy pictogram does not turn, so the same heading of 90 degrees must leave its marker
    // unrotated.
    EXPECT_EQ(MarkerOf(still)->Transform().localRotation(), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(MinimapTest, UpdatingRestylesOnItsLayerHidingKeepsTheMarkerAndRemovingReturnsIt) {
    Element building({10.0f, 0.0f, 10.0f});
    Add(building, PictogramType::Business, true);
    MapElement* marker = MarkerOf(building);
    EXPECT_EQ(&marker->Transform().parent()->gameObject(), &view->staticElements->gameObject());
    EXPECT_FALSE(marker->icon->enabled()) << "hidden by default";

    // Ally is not a static pictogram, yet the marker stays where Business put it: an update
    // changes colour, turning and visibility but not the parent.
    update.Run({{}, &building, PictogramType::Ally, false}, ctx);
    EXPECT_TRUE(marker->icon->enabled());
    EXPECT_TRUE(marker->rotate);
    EXPECT_EQ(marker->icon->color, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(&marker->Transform().parent()->gameObject(), &view->staticElements->gameObject())
        << "the layer stays";

    update.Run({{}, &building, PictogramType::Ally, true}, ctx);
    Frame();
    EXPECT_FALSE(marker->icon->enabled());
    EXPECT_EQ(MarkerOf(building), marker);
    // A hidden marker is still placed, so it will be in the right spot when shown again. No player
    // has set an offset, hence plain 10 * 6.4 = 64.
    ExpectNear(marker->rt->anchoredPosition(), Vector2(64.0f, 64.0f));

    remove.Run({{}, &building}, ctx);
    EXPECT_EQ(MarkerOf(building), nullptr);
    // The marker can still be read after its removal, because the pool keeps the object, inactive
    // and idle, instead of destroying it.
    EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_TRUE(marker->IsPooledIdle());
    EXPECT_EQ(ctx.GetBin<IMapElement*>().elems.length, 0);
}

TEST_F(MinimapTest, AMissingPictogramOrMarkerIsAnError) {
    Element spawn({0.0f, 0.0f, 0.0f});
    // The fixture leaves Spawn out of its pictograms, so the lookup throws while the marker is
    // being created.
    EXPECT_THROW(Add(spawn, PictogramType::Spawn), std::out_of_range);
    // Enemy does have a pictogram, so here the error comes from the element having no marker to
    // update.
    EXPECT_THROW(update.Run({{}, &spawn, PictogramType::Enemy, false}, ctx), std::logic_error);
}

// On a screen of 1000 by 1000 the box runs from 200 to 800 on both axes with its edges excluded.
// The depth in z must be positive too, which is why the point in the middle at -5 is refused.
TEST(TargetPointerBoxTest, OnlyPointsStrictlyInsideTheMiddleOfTheScreenCount) {
    struct Case {
        Vector3 s;
        bool inside;
    };
    const Case cases[] = {
        {{500.0f, 500.0f, 5.0f}, true},  {{200.0f, 500.0f, 5.0f}, false},  // exactly at 20 % of the width
        {{200.01f, 500.0f, 5.0f}, true}, {{800.0f, 500.0f, 5.0f}, false},  {{500.0f, 199.9f, 5.0f}, false},
        {{500.0f, 799.9f, 5.0f}, true},  {{500.0f, 500.0f, -5.0f}, false},  // behind the camera: mirrored,
                                                                            // not on screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsidePointerBox(c.s, 1000.0f, 1000.0f), c.inside)
            << c.s.x << ", " << c.s.y << ", " << c.s.z;
}

// Places a camera over the origin and drives the pointer subsystem and its create and remove
// runners by hand. No character is published at first, so a test decides when the pointers get
// someone to start from.
class TargetPointerTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::Templates::Register(std::string(TargetPointerTemplate), BuildTargetPointer);
        pool.asset = TargetPointerProvider::Asset(std::string(TargetPointerTemplate));
        pool.Provide(ctx).GetResult();
        // Looking straight down at the origin from 20 m up.
        Engine::GameObject* eye = Engine::GameObject::Create("Camera");
        eye->transform().SetPosition({0.0f, 20.0f, 0.0f});
        eye->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        rig = eye->AddComponent<::Orvane::Camera::CameraCore>();
        rig->cam = eye->AddComponent<Engine::Camera>();
        Core::Add(ctx.GetBin<::Orvane::Camera::CameraCore*>(), rig);
        pointers.OnAwake(ctx);
        create.OnAwake(ctx);
        removal.OnAwake(ctx);
    }
    void TearDown() override {
        removal.Dispose();
        create.Dispose();
        pointers.Dispose();
        pool.Dispose(ctx);
        SceneTest::TearDown();
    }
    // Pointers are filed under the hash of their key. Null stands for a key that was never created
    // or has been removed.
    TargetPointerView* Pointer(const std::string& key) {
        TargetPointerView* view = nullptr;
        return Core::TryGet(ctx.GetKeyBin<TargetPointerView*>(), Core::StringHash(key), view) ? view
                                                                                              : nullptr;
    }
    // Bins are separated by type, so the one character has to be added twice: as the character and
    // as a camera target. The cast makes the pointer match the second bin's element type.
    void Publish(Engine::GameObject& player) {
        auto* character = player.AddComponent<Character::CharacterCore>();
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
        Core::Add(ctx.GetBin<::Orvane::Camera::ICameraTarget*>(),
                  static_cast<::Orvane::Camera::ICameraTarget*>(character));
    }

    Core::GameContext ctx;
    TargetPointerProvider pool;
    ::Orvane::Camera::CameraCore* rig = nullptr;
    TargetPointerSubsystem pointers;
    TargetPointerCreateCommandRunner create;
    TargetPointerRemoveCommandRunner removal;
};

TEST_F(TargetPointerTest, APointerShowsTwoUnitsTowardsAnOffScreenTargetAndHidesWhileItIsInView) {
    create.Run({{}, "far", {100.0f, 0.0f, 0.0f}, false}, ctx);
    // One metre from the point the camera looks at, so it falls inside the pointer box, while the
    // target 100 metres away does not.
    create.Run({{}, "near", {1.0f, 0.0f, 1.0f}, false}, ctx);
    TargetPointerView* far = Pointer("far");
    TargetPointerView* near = Pointer("near");
    ASSERT_NE(far, nullptr);

    pointers.OnUpdate({});
    // Before the character is there, pointers stay far outside the city.
    ExpectNear(far->Transform().position(),
               PointerStandby + Vector3(0.0f, 1.0f, 0.0f) +
                   2.0f * glm::normalize(Vector3(100.0f, 0.0f, 0.0f) - PointerStandby));

    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Publish(*player);
    pointers.OnUpdate({});
    // The pointer stands 2 units from the character towards the target and 1 unit up: the target
    // lies along +x, which gives (2, 1, 0) from the origin.
    ExpectNear(far->Transform().position(), Vector3(2.0f, 1.0f, 0.0f));
    ExpectNear(far->Transform().rotation() * Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f));
    // A pointer whose target is in view is parked at a fixed far position and stays registered, so
    // it can come back without being created again.
    EXPECT_EQ(near->Transform().position(), PointerHidden);

    removal.Run({{}, "near"}, ctx);
    EXPECT_EQ(Pointer("near"), nullptr);
    EXPECT_TRUE(near->IsPooledIdle());
    // Removing a key that has no pointer does nothing and leaves the others alone.
    removal.Run({{}, "unknown"}, ctx);
    EXPECT_EQ(Pointer("far"), far);
}

TEST_F(TargetPointerTest, ATargetBehindTheCameraShowsItsPointer) {
    // Tilted towards +z: a target far behind it projects mirrored into the middle of the screen.
    rig->transform().SetPosition({0.0f, 20.0f, -20.0f});
    rig->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    // The camera at (0, 20, -20) looks along (0, -1, 1), and this point is off by (0, 20, -20),
    // exactly the opposite way. Without a check of the depth it would project onto the screen's
    // centre and count as in view.
    const Vector3 behind{0.0f, 40.0f, -40.0f};
    create.Run({{}, "behind", behind, false}, ctx);
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    Publish(*player);
    pointers.OnUpdate({});
    EXPECT_NE(Pointer("behind")->Transform().position(), PointerHidden);
}

}  // namespace
}  // namespace Orvane::Features::Minimap
