/*
 * Checks how anchors, pivot, size delta and anchored position together give a rectangle its size
 * and local position, and how the same values read back. The fixture supplies a 200x100 panel
 * whose pivot is its centre, so the expected numbers can be worked out by hand, with y growing
 * upwards. Later tests change the parent, the transform or single edges and check which values
 * follow and which stay fixed.
 */
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "UIFixture.h"

using namespace Orvane::Engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

Vector2 LocalXY(const RectTransform& rect) {
    const Vector3 local = rect.transform().localPosition();
    return {local.x, local.y};
}

class RectTransformTest : public Orvane::Tests::UITest {
protected:
    void SetUp() override {
        // The base class makes the scene active, which has to happen before the panel is created.
        UITest::SetUp();
        parent = MakeRect("Panel", nullptr, {200.0f, 100.0f});  // spans (-100, -50) to (100, 50)
    }
    RectTransform* parent = nullptr;
};

// The size is the span between the anchors plus sizeDelta: 200 - 20 = 180 with margins. The local
// position is the point between the anchors at the pivot's fraction, plus the anchored position:
// -100 + 5 = -95 for the upper left corner. offsetMin is the anchored position minus pivot times
// sizeDelta, so 10 - 0.5 * 40 = -10 in the first case, and offsetMax lies one sizeDelta beyond it.
TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 size, local, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {10, 5},  //
         {40, 20},
         {10, 5},
         {-10, -5},
         {30, 15}},
        {"upper left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {40, 20},
         {5, -5},  //
         {40, 20},
         {-95, 45},
         {5, -25},
         {45, -5}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},  //
         {180, 90},
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"stretched across, pivot lower right",
         {0, 0.5f},
         {1, 0.5f},
         {1, 0},
         {0, 30},
         {0, 0},  //
         {200, 30},
         {100, 0},
         {0, 0},
         {0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect("Child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        ExpectNear(child->rect().size(), c.size, "size");
        ExpectNear(child->rect().min(), -c.pivot * c.size, "rect origin at the pivot");
        ExpectNear(LocalXY(*child), c.local, "local position");
        ExpectNear(child->offsetMin(), c.offsetMin, "offsetMin");
        ExpectNear(child->offsetMax(), c.offsetMax, "offsetMax");
    }
}

// Each setter has to change size and position together to hold the opposite edge. sizeDelta
// becomes offsetMax - offsetMin, -30 - 10 = -40 across, and the anchored position is offsetMin
// plus half of that, 10 - 20 = -10.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(child->offsetMin(), {10, 20}, "offsetMin kept by the later setter");
    ExpectNear(child->offsetMax(), {-30, -40}, "offsetMax");
    ExpectNear(child->rect().size(), {160, 40}, "size");
    ExpectNear(child->sizeDelta(), {-40, -60}, "sizeDelta");
    ExpectNear(child->anchoredPosition(), {-10, -10}, "anchoredPosition");
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheirParentChanges) {
    RectTransform* body = MakeRect("Body", parent);
    body->SetAnchorMin({0, 0});
    body->SetAnchorMax({1, 1});
    body->SetSizeDelta({0, 0});
    RectTransform* badge = MakeRect("Badge", body, {10, 10});
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-2, -3});
    // The anchor corner is at 100, 50 and the pivot is the badge's own upper right corner, so its
    // 10x10 size plays no part.
    ExpectNear(LocalXY(*badge), {98, 47}, "in the upper right corner");

    parent->SetSizeDelta({400, 200});
    ExpectNear(body->rect().size(), {400, 200}, "the stretched child follows");
    ExpectNear(LocalXY(*badge), {198, 97}, "the grandchild stays in its corner");
    ExpectNear(badge->anchoredPosition(), {-2, -3}, "anchoredPosition kept");

    // With this pivot the panel spans 0, 0 to 400, 200 in its own space, so the body's centre
    // lands at 200, 100.
    parent->SetPivot({0, 0});
    ExpectNear(LocalXY(*body), {200, 100}, "a pivot change moves the parent's rectangle, not the anchoring");
    ExpectNear(body->anchoredPosition(), {0, 0}, "anchoredPosition kept");
}

TEST_F(RectTransformTest, TheAnchoredPositionFollowsTheTransform) {
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    // The lower left anchor is at -100, -50, so local 0, 0 reads back as 100, 50.
    child->transform().SetLocalPosition({0, 0, 7});
    ExpectNear(child->anchoredPosition(), {100, 50}, "relative to the lower left anchor");
    child->SetAnchoredPosition({1, 2});
    EXPECT_EQ(child->transform().localPosition().z, 7.0f) << "depth is left alone";

    GameObject* loose = GameObject::Create("Loose");
    auto* top = loose->AddComponent<RectTransform>();
    top->SetAnchoredPosition({5, 6});
    ExpectNear(LocalXY(*top), {5, 6}, "without a parent rectangle the anchors meet at the origin");
}

TEST_F(RectTransformTest, InsetAndSizeFromAnEdge) {
    RectTransform* child = MakeRect("Child", parent);
    // Off centre, so the position has to allow for the pivot: a left edge at -80 with width 60
    // puts local x at -80 + 0.25 * 60 = -65.
    child->SetPivot({0.25f, 0.5f});
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 60);
    const Rect r = child->rect();
    const Vector2 at = LocalXY(*child);
    EXPECT_NEAR(at.y + r.max().y, 50 - 10, 1e-4f) << "top edge 10 below the parent's";
    EXPECT_NEAR(r.height, 30, 1e-4f);
    EXPECT_NEAR(at.x + r.min().x, -100 + 20, 1e-4f) << "left edge 20 right of the parent's";
    EXPECT_NEAR(r.width, 60, 1e-4f);

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 40);
    EXPECT_NEAR(LocalXY(*child).x + child->rect().max().x, 100 - 5, 1e-4f);

    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    // The anchors span half of the parent's 200, so a width of 150 needs a sizeDelta of 150 - 100
    // = 50.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_NEAR(child->rect().width, 150, 1e-4f);
    EXPECT_NEAR(child->sizeDelta().x, 50, 1e-4f);
}

}  // namespace
