/*
 * Builds small trees of rectangles, runs a layout pass over them and compares where the children
 * land with boxes worked out by hand. MakeGroup creates the group object, Child hangs objects
 * under it and Rebuild lays it out, so they have to be called in that order. ExpectBox turns
 * pivot-based coordinates with y growing upwards into boxes measured from the parent's upper left
 * corner. The cases cover rows, columns, grids, nested groups and the point where a pass stops.
 */
#include "Engine/UI/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "UIFixture.h"

using namespace Orvane::Engine;

namespace {

// A child's box measured from its parent's upper left corner, y growing downwards, as a designer reads it.
struct Box {
    float left, top, width, height;
};

// Both rectangles are relative to their own pivots, so the child's local position is added before
// the parent's edge is taken off. A 50x20 child at local (-115, 35) in a 300x100 parent, both
// pivots centred, gives left -115 - 25 + 150 = 10 and top 50 - (35 + 10) = 5.
Box BoxInParent(const RectTransform& child) {
    const Rect parent = child.parentRect();
    const Rect own = child.rect();
    const Vector3 local = child.transform().localPosition();
    return {local.x + own.x - parent.x, parent.max().y - (local.y + own.max().y), own.width, own.height};
}

void ExpectBox(const RectTransform& child, Box expected) {
    const Box actual = BoxInParent(child);
    const std::string name = child.gameObject().name();
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << name << " left";
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << name << " top";
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << name << " width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << name << " height";
}

class LayoutGroupTest : public Orvane::Tests::UITest {
protected:
    // A group object of `size` with padding left 10, right 20, top 5, bottom 15.
    template <class Group>
    Group* MakeGroup(Vector2 size) {
        root = MakeRect("Group", nullptr, size);
        auto* group = root->gameObject().AddComponent<Group>();
        group->SetPadding({10, 20, 5, 15});
        return group;
    }
    RectTransform* Child(const std::string& name, Vector2 size) { return MakeRect(name, root, size); }
    static LayoutElement* Element(RectTransform* rect, float minWidth, float preferredWidth, float minHeight,
                                  float preferredHeight) {
        auto* element = rect->gameObject().AddComponent<LayoutElement>();
        element->SetMinWidth(minWidth);
        element->SetPreferredWidth(preferredWidth);
        element->SetMinHeight(minHeight);
        element->SetPreferredHeight(preferredHeight);
        return element;
    }
    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*root); }

    // Null until MakeGroup runs: before that Rebuild would dereference null and Child would create
    // an object without a parent.
    RectTransform* root = nullptr;
};

// The padding leaves 270x80. The centred row is 50 + 4 + 60 = 114 wide, so it starts at 10 + (270
// - 114) / 2 = 88, while each child is centred in the height by itself: 5 + (80 - 20) / 2 = 35 for
// the first. With the width expanded, each child gets half of the surplus 156, hence 50 + 78 = 128
// and 60 + 78 = 138.
TEST_F(LayoutGroupTest, RowsAndColumnsPlaceTheirChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        // For the lower right column the right edges meet at 300 - 20 = 280, and the block of 54
        // ends at 100 - 15 = 85, so it starts at 31.
        TextAnchor alignment;
        bool controlSize;
        bool expandWidth;
        // Reversed, the second child comes first: it takes 5 to 35, and the first child starts at
        // 35 + 4 = 39.
        bool reverse;
        Box first, second;
    };
    // Children 50x20 and 60x30 (layout elements prefer the same) in 300x100, spacing 4.
    const Case cases[] = {
        {"row, upper left, sizes kept",
         false,
         TextAnchor::UpperLeft,
         false,
         false,
         false,  //
         {10, 5, 50, 20},
         {64, 5, 60, 30}},
        {"row, centred: the block and each child centred",
         false,
         TextAnchor::MiddleCenter,
         false,
         false,
         false,
         {88, 35, 50, 20},
         {142, 30, 60, 30}},
        {"row, sizes controlled, width expanded: the surplus shared",
         false,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         {10, 5, 128, 20},
         {142, 5, 138, 30}},
        {"column, reversed",
         true,
         TextAnchor::UpperLeft,
         false,
         false,
         true,  //
         {10, 39, 50, 20},
         {10, 5, 60, 30}},
        {"column, lower right",
         true,
         TextAnchor::LowerRight,
         false,
         false,
         false,  //
         {230, 31, 50, 20},
         {220, 55, 60, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pointers to the two group types don't convert to each other, so one branch is cast to
        // the base and the other follows. Just the chosen branch runs, making one group per case.
        HorizontalOrVerticalLayoutGroup* group =
            c.vertical
                ? static_cast<HorizontalOrVerticalLayoutGroup*>(MakeGroup<VerticalLayoutGroup>({300, 100}))
                : MakeGroup<HorizontalLayoutGroup>({300, 100});
        group->SetSpacing(4);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlSize);
        group->SetChildControlHeight(c.controlSize);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(false);
        group->SetReverseArrangement(c.reverse);
        RectTransform* first = Child("First", {50, 20});
        RectTransform* second = Child("Second", {60, 30});
        Element(first, -1, 50, -1, 20);
        Element(second, -1, 60, -1, 30);
        Rebuild();
        ExpectBox(*first, c.first);
        ExpectBox(*second, c.second);
        DestroyImmediate(&root->gameObject());
    }
}

// Both children move the same share of the way from minimum to preferred height: 10 + 30 * 56 / 60
// = 38. The second then starts at 5 + 38 + 4 = 47.
TEST_F(LayoutGroupTest, TooLittleRoomSizesChildrenBetweenMinimumAndPreferred) {
    auto* group = MakeGroup<VerticalLayoutGroup>({300, 100});
    group->SetSpacing(4);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {50, 0});
    RectTransform* b = Child("B", {50, 0});
    Element(a, -1, -1, 10, 40);
    Element(b, -1, -1, 10, 40);
    // Needed: 20 + 10 + 10 + 4 at least, 20 + 40 + 40 + 4 preferred; 100 is 56/60 of the way.
    EXPECT_FLOAT_EQ(group->minHeight(), 44);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 104);
    Rebuild();
    ExpectBox(*a, {10, 5, 50, 38});
    ExpectBox(*b, {10, 47, 50, 38});
}

// Shown is the third child but has to land in the first slot. If either of the others counted, it
// would start at least 50 further right.
TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({300, 100});
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* hidden = Child("Hidden", {50, 20});
    hidden->gameObject().SetActive(false);
    RectTransform* floating = Child("Floating", {50, 20});
    floating->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    floating->SetAnchoredPosition({1, 2});
    RectTransform* shown = Child("Shown", {50, 20});
    Rebuild();
    ExpectBox(*shown, {10, 5, 50, 20});
    EXPECT_EQ(floating->anchoredPosition(), Vector2(1, 2));
}

// The row and its children start at size zero, so the sizes have to come up from the layout
// elements: width 1 + 30 + 2 + 40 + 1 = 74, and height 1 + 25 + 1 = 27 from the taller child. The
// inner group then places Right at 1 + 30 + 2 = 33.
TEST_F(LayoutGroupTest, ANestedGroupReportsWhatItsChildrenNeed) {
    auto* outer = MakeGroup<VerticalLayoutGroup>({300, 200});
    outer->SetPadding({});
    outer->SetChildControlWidth(true);
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandWidth(false);
    outer->SetChildForceExpandHeight(false);
    RectTransform* row = Child("Row", {0, 0});
    auto* inner = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    inner->SetPadding({1, 1, 1, 1});
    inner->SetSpacing(2);
    inner->SetChildControlWidth(true);
    inner->SetChildControlHeight(true);
    inner->SetChildForceExpandWidth(false);
    inner->SetChildForceExpandHeight(false);
    RectTransform* left = MakeRect("Left", row, {0, 0});
    RectTransform* right = MakeRect("Right", row, {0, 0});
    Element(left, -1, 30, -1, 20);
    Element(right, -1, 40, -1, 25);

    Rebuild();
    ExpectBox(*row, {0, 0, 74, 27});
    ExpectBox(*left, {1, 1, 30, 20});
    ExpectBox(*right, {33, 1, 40, 25});
    EXPECT_FALSE(outer->isDirty());
    EXPECT_FALSE(inner->isDirty());

    // Bottom padding written straight into the record waits for the next pass.
    outer->padding().bottom = 9;
    EXPECT_FALSE(outer->isDirty());
    // Unlike a write through padding(), a setter marks the group for a new pass.
    outer->SetSpacing(3);
    EXPECT_TRUE(outer->isDirty());
}

// Five columns fit the flexible grid, since 5 * 50 + 4 * 5 = 270 is exactly the width inside the
// padding. Cell 4 ends the first row at 10 + 4 * 55 = 230, and cell 6 is second in the next row.
// Three centred columns take 160x132 of 270x180, so the block starts at 65, 29 and cell 4 lies one
// step further each way, at 120, 75.
TEST_F(LayoutGroupTest, GridsFillRowsFromTheUpperLeft) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        TextAnchor alignment;
        Box fifth, seventh;
        // The flexible case prefers the width of three columns although five fit, while its height
        // counts the two rows that five columns need.
        float preferredWidth, preferredHeight;
    };
    // 300x200 with padding 10/20/5/15, cells 50x40, spacing (5, 6), seven children.
    const Case cases[] = {
        {"as many columns as fit",
         GridLayoutGroup::Constraint::Flexible,
         TextAnchor::UpperLeft,  //
         {230, 5, 50, 40},
         {65, 51, 50, 40},
         30 + 55 * 3 - 5,
         20 + 46 * 2 - 6},
        {"three columns, centred",
         GridLayoutGroup::Constraint::FixedColumnCount,
         TextAnchor::MiddleCenter,
         {120, 75, 50, 40},
         {65, 121, 50, 40},
         30 + 55 * 3 - 5,
         20 + 46 * 3 - 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = MakeGroup<GridLayoutGroup>({300, 200});
        grid->SetCellSize({50, 40});
        grid->SetSpacing({5, 6});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 7; ++i)
            cells.push_back(Child("Cell" + std::to_string(i), {10, 10}));
        Rebuild();
        ExpectBox(*cells[4], c.fifth);
        ExpectBox(*cells[6], c.seventh);
        EXPECT_FLOAT_EQ(grid->preferredWidth(), c.preferredWidth);
        EXPECT_FLOAT_EQ(grid->preferredHeight(), c.preferredHeight);
        DestroyImmediate(&root->gameObject());
    }
}

TEST_F(LayoutGroupTest, TheRebuildStopsAtObjectsWithoutAGroup) {
    auto* outer = MakeGroup<VerticalLayoutGroup>({300, 200});
    outer->SetChildForceExpandHeight(false);
    RectTransform* plain = Child("Plain", {100, 100});
    RectTransform* holder = MakeRect("Holder", plain, {80, 80});
    holder->gameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform* item = MakeRect("Item", holder, {10, 10});
    item->SetAnchoredPosition({3, 3});
    Rebuild();
    EXPECT_EQ(item->anchoredPosition(), Vector2(3, 3))
        << "the group under a plain object is a root of its own";
    // Started at the holder, the pass does move the item, from 38, 32 in the 80x80 holder to its
    // upper left corner.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
    ExpectBox(*item, {0, 0, 10, 10});
}

}  // namespace
