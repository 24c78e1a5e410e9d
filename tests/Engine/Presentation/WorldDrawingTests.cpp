/*
 * Checks how the scene's ShapeRenderers, seen by a camera, become a DrawList of screen-space
 * triangles, pictures and texts; the list itself is read and nothing is painted. The first tests
 * place shapes where the result can be worked out by hand: drawing order, what is left out,
 * cutting at the near plane, light and colour. The others hold the quicker ways to the plain one:
 * a list made after a change must equal one made afresh, and a list made in chunks on BandWorkers
 * must equal one thread's. DrawWorld adds to the list it is given, and shapes stay in the scene
 * until they are destroyed or the scene is torn down.
 */
#include "Engine/Presentation/WorldDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/Backend.h"
#include "Engine/Presentation/BandWorkers.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using namespace Orvane::Engine::Presentation;

namespace {

// A box grown point by point. It starts inside out, so the first point sets all four sides; with
// no points its width and height are negative.
struct Box2 {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

class WorldDrawingTest : public Orvane::Tests::SceneTest {
protected:
    // A 90° camera at the origin looking along +Z on a 200 x 100 screen.
    void SetUp() override {
        // With 90 degrees from top to bottom, a unit at depth d spans 50 / d pixels, and the view
        // reaches d units up and down and 2d to each side. Most positions in these tests follow
        // from that.
        Screen::SetSize(200, 100);
        GameObject* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
    }

    // Every call adds another object to the scene, so shapes made earlier in a test are still
    // listed. The scene owns the object; the pointer returned is for changing it later.
    static ShapeRenderer* Shape(ShapeRenderer::Shape shape, Vector3 at, Vector3 size,
                                Color color = Color(1.0f)) {
        auto* renderer = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
        renderer->shape = shape;
        renderer->size = size;
        renderer->color = color;
        renderer->transform().SetPosition(at);
        return renderer;
    }

    DrawList Draw() {
        DrawList list;
        DrawWorld(*camera, list);
        return list;
    }

    // The screen box of the triangles [first, first + count) of the list's indices.
    static Box2 Bounds(const DrawList& list, uint32_t first, uint32_t count) {
        Box2 box;
        for (uint32_t i = first; i < first + count; ++i) {
            const DrawVertex& v = list.vertices[list.indices[i]];
            box.minX = std::min(box.minX, v.x);
            box.maxX = std::max(box.maxX, v.x);
            box.minY = std::min(box.minY, v.y);
            box.maxY = std::max(box.maxY, v.y);
        }
        return box;
    }

    // The colour of each shape's triangles in drawing order, one letter a shape: white, red, green, blue.
    static std::string ColourOrder(const DrawList& list) {
        // An ASSERT cannot be used in a function that returns a value, so a failure here runs on,
        // and the loop has to check for an empty list itself.
        EXPECT_EQ(list.items.size(), 1u) << "opaque triangles go in one run";
        std::string order;
        for (uint32_t i = 0; !list.items.empty() && i < list.items[0].count; i += 3) {
            const DrawVertex& v = list.vertices[list.indices[i]];
            // Light changes how strong a colour is, so the test is only whether a channel is above
            // zero. Neighbouring triangles of one colour add a single letter, so two red shapes in
            // a row would read as one R.
            const char shape = v.r > 0 && v.g > 0 ? 'W' : (v.r > 0 ? 'R' : (v.g > 0 ? 'G' : 'B'));
            if (order.empty() || order.back() != shape)
                order += shape;
        }
        return order;
    }

    Camera* camera = nullptr;
};

TEST_F(WorldDrawingTest, ABoxFacingTheCameraShowsOneFaceWhereTheCameraProjectsItsCorners) {
    Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2});
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, DrawKind::Triangles);
    EXPECT_EQ(list.items[0].count, 6u)
        << "only the near face: the sides are seen edge on, the rest faces away";
    // Two opposite corners of the near face, at z = 10 - 1 = 9. The corner (1, 1, 9) lies 50 / 9 =
    // 5.56 pixels from the middle: x 105.56, and y 55.56 from the bottom or 44.44 from the top.
    for (const Vector3 corner : {Vector3(-1, -1, 9), Vector3(1, 1, 9)}) {
        const Vector3 expected = camera->WorldToScreenPoint(corner);
        const bool found = std::any_of(list.vertices.begin(), list.vertices.end(), [&](const DrawVertex& v) {
            return std::abs(v.x - expected.x) < 1e-3f && std::abs(v.y - (100.0f - expected.y)) < 1e-3f;
        });
        EXPECT_TRUE(found) << "rows count from the top, as the camera's from the bottom";
    }
}

TEST_F(WorldDrawingTest, FartherShapesComeFirstWhateverOrderTheyWereMadeIn) {
    Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2}, {1, 0, 0, 1});
    Shape(ShapeRenderer::Shape::Box, {0.5f, 0, 30}, {2, 2, 2}, {0, 1, 0, 1});
    Shape(ShapeRenderer::Shape::Sphere, {-0.5f, 0, 20}, {2, 2, 2}, {0, 0, 1, 1});
    // The ground under them all, its centre nearer than two of them: it still lies below everything.
    Shape(ShapeRenderer::Shape::Plane, {0, -1, 15}, {40, 1, 40}, {1, 1, 1, 1});
    // Depths 30, 20 and 10 give G, B, R. By its centre at 15 the ground would fall between blue
    // and red and cover the two behind it, yet it comes first.
    EXPECT_EQ(ColourOrder(Draw()), "WGBR");
}

TEST_F(WorldDrawingTest, ShapesAsFarAwayKeepTheOrderTheyWereMadeInAndOneReachingPastTheCameraComesLast) {
    // Its centre behind the camera, its front end in view: the nearest of all.
    Shape(ShapeRenderer::Shape::Box, {4, 0, -1}, {2, 2, 6}, {1, 0, 0, 1});
    Shape(ShapeRenderer::Shape::Box, {3, 0, 20}, {2, 2, 2}, {0, 0, 1, 1});
    Shape(ShapeRenderer::Shape::Box, {-3, 0, 20}, {2, 2, 2}, {0, 1, 0, 1});
    // Blue and green are equally deep, and blue was made first. Red was made before both and still
    // comes last.
    EXPECT_EQ(ColourOrder(Draw()), "BGR");
}

TEST_F(WorldDrawingTest, ShapesBehindOrBesideTheViewOrTooSmallAreLeftOut) {
    Shape(ShapeRenderer::Shape::Box, {0, 0, -10}, {2, 2, 2});
    // At depth 10 the view reaches only 20 units to the side.
    Shape(ShapeRenderer::Shape::Sphere, {100, 0, 10}, {2, 2, 2});
    Shape(ShapeRenderer::Shape::Box, {0, 0, 2000}, {2, 2, 2});                // beyond the far plane
    Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2}, {1, 1, 1, 0});    // transparent
    Shape(ShapeRenderer::Shape::Box, {0, 0, 500}, {0.001f, 0.001f, 0.001f});  // under a pixel
    // The same box that is visible in the first test, so only its being inactive keeps it out.
    Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2})->gameObject().SetActive(false);
    // The items themselves must be missing: a run with no triangles in it would fail too.
    EXPECT_TRUE(Draw().items.empty());
}

TEST_F(WorldDrawingTest, GroundReachingBehindTheCameraIsCutAtTheNearPlane) {
    // Spans z from -50 to 50, right through the camera's own plane. Points at or behind the camera
    // have no place on the screen, and dividing by their depth would give infinite or mirrored
    // positions, hence the checks below.
    Shape(ShapeRenderer::Shape::Plane, {0, -1, 0}, {100, 1, 100});
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_GE(list.items[0].count, 3u);
    for (const DrawVertex& v : list.vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // The horizon is the middle row, 100 / 2 = 50, and y grows downwards.
        EXPECT_GE(v.y, 50.0f - 1e-3f) << "the ground lies below the horizon";
    }
    // Seen from below the plane shows its other side: planes have two.
    camera->transform().SetPosition({0, -5, 0});
    EXPECT_EQ(Draw().items.size(), 1u);
}

TEST_F(WorldDrawingTest, FacesTurnedToTheLightAreBrighter) {
    // Six up and six back, tilted down by 45 degrees, the camera looks straight at the box and
    // sees its top and its front alike.
    camera->transform().SetPosition({0, 6, -6});
    camera->transform().SetEulerAngles({45, 0, 0});
    Shape(ShapeRenderer::Shape::Box, {0, 0, 0}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    // Two faces of two triangles each, three indices a triangle. A face's indices lie together, so
    // 0 to 5 are one face and 6 to 11 the other.
    ASSERT_EQ(list.items[0].count, 12u) << "top and front";
    const Box2 first = Bounds(list, 0, 6);
    const Box2 second = Bounds(list, 6, 6);
    const DrawVertex& a = list.vertices[list.indices[0]];
    const DrawVertex& b = list.vertices[list.indices[6]];
    // Which face is listed first is not taken for granted: the top reaches higher on the screen,
    // so it has the smaller y. The first corner then stands for its whole face.
    const DrawVertex& top = first.minY < second.minY ? a : b;
    const DrawVertex& front = first.minY < second.minY ? b : a;
    EXPECT_GT(top.r, front.r);
    // However a face is turned, it keeps at least the ambient share of its colour. The cast cuts
    // the fraction off, so rounding cannot make the bound too high.
    EXPECT_GE(front.r, static_cast<uint8_t>(0.8f * kAmbient * 255.0f));
}

TEST_F(WorldDrawingTest, ColoursOutsideTheRangeAreClampedAndNotANumberIsBlack) {
    Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2}, {3.0f, -2.0f, std::nanf(""), 0.5f});
    const DrawList list = Draw();
    ASSERT_FALSE(list.vertices.empty());
    for (const DrawVertex& v : list.vertices) {
        EXPECT_EQ(v.r, 255);
        EXPECT_EQ(v.g, 0);
        EXPECT_EQ(v.b, 0);
        // 0.5 * 255 = 127.5, rounded up.
        EXPECT_EQ(v.a, 128);
    }
}

TEST_F(WorldDrawingTest, RoundShapesKeepTheirProportionsAndGetRounderUpClose) {
    Shape(ShapeRenderer::Shape::Capsule, {0, 0, 20}, {1, 3, 1});
    DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    const Box2 capsule = Bounds(list, 0, list.items[0].count);
    // Both sizes are measured on screen, so the distance cancels out: a capsule 3 high and 1 wide
    // gives a ratio of 3, less what its flat facets cut away.
    EXPECT_NEAR(capsule.height() / capsule.width(), 3.0f, 0.3f);
    // Run by hand to empty the scene of the capsule halfway through the test. SetUp then makes a
    // new camera, and pointers to earlier objects are no longer valid.
    SceneTest::TearDown();
    SetUp();

    // Two units at depth 100 are about one pixel across; at depth 5 they are about 20, so the
    // sphere needs more triangles there to look round.
    ShapeRenderer* sphere = Shape(ShapeRenderer::Shape::Sphere, {0, 0, 100}, {2, 2, 2});
    const uint32_t far = Draw().items.at(0).count;
    sphere->transform().SetPosition({0, 0, 5});
    list = Draw();
    EXPECT_GT(list.items.at(0).count, far);
    const Box2 near = Bounds(list, 0, list.items[0].count);
    EXPECT_NEAR(near.width(), near.height(), 1.0f) << "a round screen shape on a square-pixel screen";
}

TEST_F(WorldDrawingTest, StretchedOrNotASphereHasAFaceLitFullOn) {
    // Its surface faces every way somewhere, the light's way too, stretched or not: some face is lit
    // nearly full on.
    for (const Vector3 scale : {Vector3(1, 1, 1), Vector3(4, 1, 1)}) {
        // The shape is white by default, so a corner's red channel is its light directly, 255
        // being full on.
        ShapeRenderer* sphere = Shape(ShapeRenderer::Shape::Sphere, {0, 0, 4}, {2, 2, 2});
        // Stretching a surface unevenly turns its normals in another way than its points, so the
        // second pass is the one where the light could go wrong.
        sphere->transform().SetLocalScale(scale);
        const DrawList list = Draw();
        uint8_t brightest = 0;
        for (const DrawVertex& v : list.vertices)
            brightest = std::max(brightest, v.r);
        EXPECT_GE(brightest, 250) << scale.x << " x " << scale.y << " x " << scale.z;
        // Removed before the next pass, or that pass would list this sphere too and find its
        // brightness instead.
        DestroyImmediate(&sphere->gameObject());
    }
}

TEST_F(WorldDrawingTest, SpritesAndTextsFaceTheCameraAndShrinkWithDistance) {
    ShapeRenderer* sprite = Shape(ShapeRenderer::Shape::Sprite, {0, 0, 10}, {2, 1, 1});
    sprite->sprite = "UI/Icons/Lock";
    ShapeRenderer* text = Shape(ShapeRenderer::Shape::Text, {0, 0, 20}, {1, 1, 1});
    text->text = "Boss";
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 2u);
    const DrawItem& label = list.items[0];  // the farther
    // The nearer one, though it was made first: billboards are ordered by depth as solid shapes
    // are.
    const DrawItem& picture = list.items[1];
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(label.text, "Boss");
    EXPECT_EQ(picture.kind, DrawKind::Image);
    EXPECT_EQ(picture.sprite, "UI/Icons/Lock");
    // At depth 10 one unit spans 100 / (2 * 10) = 5 pixels.
    EXPECT_NEAR(picture.width, 10.0f, 1e-3f);
    EXPECT_NEAR(picture.height, 5.0f, 1e-3f);
    // An item's x and y are its top left corner, so half the size is added to reach the middle of
    // the screen, 100 across and 50 down.
    EXPECT_NEAR(picture.x + picture.width / 2, 100.0f, 1e-3f);
    EXPECT_NEAR(picture.y + picture.height / 2, 50.0f, 1e-3f);
    // One unit at depth 20 spans 100 / (2 * 20) = 2.5 pixels, and that is the size of the letters.
    EXPECT_NEAR(label.fontSize, 2.5f, 1e-3f);
}

TEST_F(WorldDrawingTest, AFrameAfterAnyChangeListsWhatAFreshListingWould) {
    ShapeRenderer* box = Shape(ShapeRenderer::Shape::Box, {0, 0, 10}, {2, 2, 2}, {1, 0, 0, 1});
    ShapeRenderer* ball = Shape(ShapeRenderer::Shape::Sphere, {-2, 0, 14}, {2, 2, 2}, {0, 0, 1, 1});
    ShapeRenderer* text = Shape(ShapeRenderer::Shape::Text, {2, 0, 12}, {1, 1, 1});
    text->text = "Boss";
    ShapeRenderer* sprite = Shape(ShapeRenderer::Shape::Sprite, {0, 2, 12}, {1, 1, 1});
    sprite->sprite = "UI/Icons/Lock";
    GameObject* parent = GameObject::Create("Parent");
    ball->transform().SetParent(&parent->transform(), true);

    // Listed after an item of its own, the world is made afresh each time.
    const auto fresh = [&] {
        DrawList list;
        // An empty item has no triangles, so the indices of the world listed after it do not shift
        // and it can simply be erased before comparing.
        list.items.emplace_back();
        DrawWorld(*camera, list);
        list.items.erase(list.items.begin());
        return list;
    };
    // Numbers are compared exactly, since the same sums done twice give the same bits. The texts'
    // data pointers are compared as well: an item only refers to its shape's string, so a list
    // kept from before the string moved could show the right letters from the wrong place.
    const auto same = [](const DrawList& a, const DrawList& b) {
        if (a.vertices.size() != b.vertices.size() || a.indices != b.indices ||
            a.items.size() != b.items.size())
            return false;
        for (size_t i = 0; i < a.vertices.size(); ++i)
            if (a.vertices[i].x != b.vertices[i].x || a.vertices[i].y != b.vertices[i].y ||
                a.vertices[i].r != b.vertices[i].r || a.vertices[i].a != b.vertices[i].a)
                return false;
        for (size_t i = 0; i < a.items.size(); ++i)
            if (a.items[i].kind != b.items[i].kind || a.items[i].count != b.items[i].count ||
                a.items[i].x != b.items[i].x || a.items[i].fontSize != b.items[i].fontSize ||
                a.items[i].text != b.items[i].text || a.items[i].sprite != b.items[i].sprite ||
                a.items[i].text.data() != b.items[i].text.data())
                return false;
        return true;
    };
    // Each change is made on top of those before it, so their order matters: "shown" brings back
    // what "hidden" took away, and the text is changed in place before it grows. The long addition
    // makes the string likely to move to new storage.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"moved",
         [&] {
             box->transform().SetPosition({0.5f, 0, 10});
         }},
        {"turned",
         [&] {
             box->transform().SetEulerAngles({0, 30, 0});
         }},
        {"its parent scaled",
         [&] {
             // Only the parent is touched; the ball under it has to be noticed as changed through
             // its parent.
             parent->transform().SetLocalScale({1.5f, 1, 1});
         }},
        {"recoloured",
         [&] {
             box->color = {0, 1, 0, 1};
         }},
        {"resized",
         [&] {
             box->size = {1, 3, 1};
         }},
        {"another shape", [&] { box->shape = ShapeRenderer::Shape::Capsule; }},
        {"hidden", [&] { ball->gameObject().SetActive(false); }},
        {"shown", [&] { ball->gameObject().SetActive(true); }},
        {"a text changed in place", [&] { text->text[1] = 'a'; }},  // the list points to it
        {"a text grown", [&] { text->text += " of the docks, the longest name"; }},
        {"another sprite", [&] { sprite->sprite = "UI/Icons/Cash"; }},
        {"disabled", [&] { sprite->SetEnabled(false); }},
        {"the camera moved",
         [&] {
             camera->transform().SetPosition({0, 1, 0});
         }},
        {"the screen resized", [] { Screen::SetSize(300, 100); }},
    };
    DrawList cached;
    for (const auto& [change, apply] : changes) {
        // The change comes first, then the list under test, then the fresh one. Were fresh()
        // called earlier, it would meet the change first, and the list under test would no longer
        // follow the frame before.
        apply();
        DrawWorld(*camera, cached);  // after the frame before, unchanged or not
        const DrawList expected = fresh();
        // Two empty lists would count as the same.
        EXPECT_FALSE(expected.items.empty()) << change;
        EXPECT_TRUE(same(cached, expected)) << change;
        // DrawWorld appends, so the list is emptied for the next round, while the object itself
        // lives on through all the changes.
        cached.Clear();
    }
}

// The world listed in chunks, on workers or not, must be the very list one thread makes: the drawer joins
// runs and reads corners by their indices, so any shift shows as torn or missing faces.
class WorldInChunksTest : public WorldDrawingTest {
protected:
    void SetUp() override {
        WorldDrawingTest::SetUp();
        // Moved before every listing, out of sight: no frame is the one before, so none is taken from
        // the last frame's list.
        stirrer = Shape(ShapeRenderer::Shape::Box, {0, 0, -50}, {1, 1, 1});
    }

    // Every kind of shape, opaque and translucent mixed so that the runs of triangles change often, a
    // ground and a ball cut at the near plane, billboards between them.
    void MixedScene(int count) {
        // The ground passes under the camera, and the ball below, with radius 1 and its centre at
        // z 0.5, has the camera inside it, so both reach behind the near plane.
        Shape(ShapeRenderer::Shape::Plane, {0, -2, 10}, {60, 1, 60}, {0.4f, 0.5f, 0.3f, 1});
        Shape(ShapeRenderer::Shape::Sphere, {0, 0, 0.5f}, {2, 2, 2}, {0.9f, 0.2f, 0.2f, 1});
        for (int i = 0; i < count; ++i) {
            // Nine columns 1.5 apart and three heights, each shape 0.37 deeper than the last. No
            // two are at the same depth, so their order does not rest on ties.
            const Vector3 at{static_cast<float>(i % 9 - 4) * 1.5f, static_cast<float>(i % 3 - 1),
                             4.0f + static_cast<float>(i) * 0.37f};
            // Two translucent shapes, then three opaque ones. As 5 and 7 have no common factor, 35
            // shapes go through every pairing of this with the kinds below.
            const float alpha = i % 5 < 2 ? 0.5f : 1.0f;
            const Color color{0.2f + 0.1f * static_cast<float>(i % 7), 0.6f, 0.3f, alpha};
            switch (i % 7) {
                case 0:
                case 1:
                    Shape(ShapeRenderer::Shape::Box, at, {1, 1.5f, 1}, color)
                        ->transform()
                        .SetEulerAngles({10, static_cast<float>(i) * 13.0f, 0});
                    break;
                case 2:
                    Shape(ShapeRenderer::Shape::Sphere, at, {1.2f, 1.2f, 1.2f}, color);
                    break;
                case 3:
                    Shape(ShapeRenderer::Shape::Capsule, at, {0.6f, 1.8f, 0.6f}, color);
                    break;
                case 4:
                    Shape(ShapeRenderer::Shape::Plane, at, {1, 1, 1}, color)
                        ->transform()
                        .SetEulerAngles({-60, 0, 0});
                    break;
                case 5:
                    Shape(ShapeRenderer::Shape::Sprite, at, {1, 1, 1}, color)->sprite = "UI/Icons/Lock";
                    break;
                default:
                    Shape(ShapeRenderer::Shape::Text, at, {1, 1, 1}, color)->text =
                        "Dock " + std::to_string(i);
                    break;
            }
        }
    }

    // Listed after `before` (0: nothing, 1: a run of opaque triangles the world's first may join).
    DrawList List(int before, BandWorkers* workers, int chunks) {
        // Each call puts it one unit farther behind the camera, at z -51, -52 and so on, so no
        // position comes twice and it is never in view.
        stirrer->transform().SetPosition({0, 0, static_cast<float>(-50 - ++stirs)});
        DrawList list;
        // With three vertices already in the list, the world's indices must start from 3, and its
        // first opaque run may be added to this item instead of opening one of its own.
        if (before == 1) {
            list.vertices.resize(3);
            list.indices = {0, 1, 2};
            DrawItem& item = list.items.emplace_back();
            item.kind = DrawKind::Triangles;
            item.color = {1, 1, 1, 1};
            item.count = 3;
        }
        DrawWorld(*camera, list, workers, chunks);
        return list;
    }

    static void ExpectSame(const DrawList& expected, const DrawList& actual, const std::string& what) {
        // Must stop here when the sizes differ, or the comparison below would read past the end of
        // the shorter list.
        ASSERT_EQ(actual.vertices.size(), expected.vertices.size()) << what;
        // Compares bytes, so every field counts and even 0 and -0 differ.
        EXPECT_EQ(std::memcmp(actual.vertices.data(), expected.vertices.data(),
                              expected.vertices.size() * sizeof(DrawVertex)),
                  0)
            << what;
        EXPECT_EQ(actual.indices, expected.indices) << what;
        ASSERT_EQ(actual.items.size(), expected.items.size()) << what;
        for (size_t i = 0; i < expected.items.size(); ++i) {
            const DrawItem& a = actual.items[i];
            const DrawItem& e = expected.items[i];
            // Sprites and texts are compared by address and length, so each item must refer to the
            // very string in the scene and not to a copy made while listing.
            const bool same = a.kind == e.kind && a.first == e.first && a.count == e.count &&
                              a.convex == e.convex && a.x == e.x && a.y == e.y && a.width == e.width &&
                              a.height == e.height && a.color == e.color &&
                              a.sprite.data() == e.sprite.data() && a.sprite.size() == e.sprite.size() &&
                              a.text.data() == e.text.data() && a.text.size() == e.text.size() &&
                              a.font == e.font && a.fontSize == e.fontSize;
            EXPECT_TRUE(same) << what << ", item " << i;
        }
    }

    // With 0, 1 and 3 helpers and none, in one chunk, a few, and more than there are shapes; into an empty
    // list and after a run of triangles.
    void ExpectSameInChunks(const std::string& scene) {
        for (const int before : {0, 1}) {
            // With no workers and no chunk count this is the plain listing that the others are
            // measured against.
            const DrawList expected = List(before, nullptr, 0);
            ASSERT_FALSE(expected.items.empty());
            const std::string after = before == 1 ? ", after a run of triangles" : "";
            // Chunks without workers test the joining of the parts apart from any threads.
            ExpectSame(expected, List(before, nullptr, 5), scene + ", 5 chunks on this thread" + after);
            for (const int helpers : {0, 1, 3}) {
                BandWorkers workers(helpers);
                // MixedScene(60) makes 62 shapes, 63 with the stirrer, so 64 chunks are more than
                // there are shapes.
                for (const int chunks : {1, 2, 3, 7, 64}) {
                    ExpectSame(expected, List(before, &workers, chunks),
                               scene + ", " + std::to_string(helpers) + " helpers, " +
                                   std::to_string(chunks) + " chunks" + after);
                }
            }
        }
    }

    ShapeRenderer* stirrer = nullptr;
    int stirs = 0;
};

TEST_F(WorldInChunksTest, ListsInAnyNumberOfChunksWhatOneThreadLists) {
    MixedScene(60);
    ExpectSameInChunks("mixed");
}

TEST_F(WorldInChunksTest, OneShapeInMoreChunksThanShapesIsListedAsByOneThread) {
    // The box and the stirrer are all there is, so with 7 or 64 chunks most have nothing to list,
    // and joining them must add no empty items.
    Shape(ShapeRenderer::Shape::Box, {0, 0, 6}, {2, 2, 2});
    ExpectSameInChunks("one shape");
}

TEST_F(WorldInChunksTest, AFrameOfManyShapesIsListedOnTheWorkersToTheSameList) {
    // Here BuildDrawList is given no number of chunks and has to choose for itself how to share
    // out the shapes.
    MixedScene(700);
    DrawList alone;
    BuildDrawList(alone);
    BandWorkers workers(3);
    DrawList shared;
    BuildDrawList(shared, &workers);
    ExpectSame(alone, shared, "a fresh frame");
    // The shared list is made first this time, so the workers are the ones to meet the changed
    // scene.
    stirrer->transform().SetPosition({0, 0, -60});
    BuildDrawList(shared, &workers);
    BuildDrawList(alone);
    ExpectSame(alone, shared, "the next");
    // Frames that list more or less than the one before, which the room made ahead is as large as.
    for (const float z : {120.0f, 0.0f}) {
        camera->transform().SetPosition({0, 0, z});
        BuildDrawList(shared, &workers);
        BuildDrawList(alone);
        ExpectSame(alone, shared, "the camera at " + std::to_string(z));
    }
}

}  // namespace
