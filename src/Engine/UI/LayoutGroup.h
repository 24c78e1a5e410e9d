#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/LayoutElement.h"

namespace Orvane::Engine {

class RectTransform;

// Space kept free inside a group's rectangle, in canvas units.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where content that does not fill its space sits in it.
enum class TextAnchor : int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object (those with a rectangle and not ignoring layout) inside the
// object's rectangle, and tells its own parent group how much room that takes. Layout runs only when
// asked (LayoutRebuilder::ForceRebuildLayoutImmediate). The setters mark the group dirty for whoever
// runs layout before drawing; writing into padding() directly does not, so such a change shows at the
// group's next layout pass.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset& padding() { return padding_; }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    bool isDirty() const { return dirty_; }
    void SetDirty() { dirty_ = true; }

    float minWidth() const override { return Total(0).min; }
    float preferredWidth() const override { return Total(0).preferred; }
    float flexibleWidth() const override { return Total(0).flexible; }
    float minHeight() const override { return Total(1).min; }
    float preferredHeight() const override { return Total(1).preferred; }
    float flexibleHeight() const override { return Total(1).flexible; }

    // Sizes and places the children along one axis (0 horizontal, 1 vertical); the horizontal pass
    // comes first, as heights may depend on widths (wrapped text).
    virtual void SetLayoutAlongAxis(int axis) = 0;
    void ClearDirty() { dirty_ = false; }

protected:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // What the children need along the axis, with padding and spacing.
    virtual Totals Total(int axis) const = 0;

    // The rectangles this group lays out, in sibling order; `out` is cleared first.
    void CollectChildren(std::vector<RectTransform*>& out) const;
    RectTransform& OwnRect() const;
    float AlignmentOnAxis(int axis) const;
    // Where content of that extent (padding not included) starts along the axis.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
};

// Children in a row (horizontal) or a column (vertical), separated by `spacing`. A group that controls
// the children's size along an axis sizes them from their layout sizes; force-expand hands out the
// space left over to every child along that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value);
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool value);
    bool childForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool value);

    void SetLayoutAlongAxis(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Totals Total(int axis) const override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool reverse_ = false;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
    mutable std::vector<RectTransform*> children_;  // scratch, reused by every pass
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in equal cells, filled row by row from the upper left. Flexible makes as many columns as fit
// the width; a fixed column or row count fixes that number.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value);
    int32_t constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int32_t value);

    void SetLayoutAlongAxis(int axis) override;

protected:
    Totals Total(int axis) const override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
    mutable std::vector<RectTransform*> children_;
};

namespace LayoutRebuilder {
// Lays out the groups of `root` and of its subtree at once: first every width, parents before children,
// then every height. Like a layout pass it follows the tree only through objects with an enabled layout
// group: a group below an object without one is a root of its own.
void ForceRebuildLayoutImmediate(RectTransform& root);
}  // namespace LayoutRebuilder

}  // namespace Orvane::Engine
