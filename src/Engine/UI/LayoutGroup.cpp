/*
 * Sizes and places the child rectangles of rows, columns and grids, one axis at a time.
 * LayoutUtility reads what an object's layout components ask for, Total adds those requests up for
 * a group, and SetLayoutAlongAxis turns the group's own rectangle into positions and sizes for its
 * children. ForceRebuildLayoutImmediate drives this from a root downwards, because a parent must
 * size a child before the child's own group divides that space. Setters store a value and call
 * SetDirty; the rebuild calls ClearDirty once the vertical pass has reached the group.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

namespace {
bool IsLive(const ILayoutElement* element) {
    // ILayoutElement is not derived from Component, so this casts across to the other base. An
    // element that is no component has no enabled state and counts as live.
    const auto* component = dynamic_cast<const Component*>(element);
    return component == nullptr || component->isActiveAndEnabled();
}

// Picks one size out of the live layout elements of the rectangle's object, or the fallback when
// none of them gives one.
template <class Property>
float LayoutProperty(const RectTransform& rect, Property&& property, float fallback) {
    std::vector<ILayoutElement*> elements;
    rect.gameObject().GetComponents(elements);
    float value = fallback;
    int32_t best = std::numeric_limits<int32_t>::min();
    for (const ILayoutElement* element : elements) {
        if (!IsLive(element))
            continue;
        const int32_t priority = element->layoutPriority();
        if (priority < best)
            continue;
        const float candidate = property(*element);
        // A silent element must not raise best, or it would hide lower priorities. With priority 1
        // saying -1 and priority 0 saying 40 and 60, the result is 60.
        if (candidate < 0.0f)
            continue;
        if (priority > best) {
            value = candidate;
            best = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 80 with a preferred size of 50 gives 80, so a group can blend from minimum to
    // preferred without shrinking the child.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool IgnoresLayout(const RectTransform& rect) {
    const auto* element = rect.gameObject().GetComponent<LayoutElement>();
    return element != nullptr && element->isActiveAndEnabled() && element->ignoreLayout;
}
}  // namespace LayoutUtility

// Layout groups.

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment_ = value;
    SetDirty();
}

// A group cannot divide space without a rectangle of its own, so a missing one throws instead of
// giving an empty layout.
RectTransform& LayoutGroup::OwnRect() const {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (rect == nullptr)
        throw std::logic_error("The layout group on \"" + gameObject().name() + "\" has no rectangle");
    return *rect;
}

// Gathers the children that take part in the layout, in hierarchy order. Inactive children, those
// without a rectangle and those that ignore layout take up no space and no spacing.
void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    const Transform& tr = transform();
    for (int32_t i = 0; i < tr.childCount(); ++i) {
        const GameObject& child = tr.GetChild(i)->gameObject();
        if (!child.activeInHierarchy())
            continue;
        RectTransform* rect = RectTransform::Of(child);
        if (rect != nullptr && !LayoutUtility::IgnoresLayout(*rect))
            out.push_back(rect);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const auto anchor = static_cast<int32_t>(childAlignment_);
    // The anchor's value is read as row * 3 + column in a grid of three by three. Value 5 gives 2
    // * 0.5 = 1 horizontally and 1 * 0.5 = 0.5 vertically; the division has to stay an integer
    // one.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// Finds where the content begins, measured from the left or top edge. In a width of 200 with 10 of
// padding on either side, content of 100 leaves a surplus of 80, so centred content starts at 10 +
// 40 = 50.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padded = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float surplus = OwnRect().rect().size()[axis] - padded;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Vertical positions are insets from the top edge, so they grow downwards.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    reverse_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    control_[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    control_[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    expand_[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    expand_[1] = value;
    SetDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (control_[axis]) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // The group does not resize this child, so its present size stands in for the preferred
        // one and its layout elements are not asked.
        sizes.min = 0.0f;
        sizes.preferred = child.sizeDelta()[axis];
        sizes.flexible = 0.0f;
    }
    // Forced expansion gives a child at least one share of the spare space; a child that asks for
    // 3 shares keeps them.
    if (expand_[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Total(int axis) const {
    // Nested groups ask their children while a parent walks its own list, so each call keeps its own.
    std::vector<RectTransform*> children;
    CollectChildren(children);
    const float padded = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when the axis runs across the line of children: the width of a column or the height of
    // a row. There the largest child decides; along the line the sizes add up.
    const bool across = vertical_ != (axis == 1);
    Totals totals{padded, padded, 0.0f};
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            totals.min = std::max(sizes.min + padded, totals.min);
            totals.preferred = std::max(sizes.preferred + padded, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing_;
            totals.preferred += sizes.preferred + spacing_;
            totals.flexible += sizes.flexible;
        }
    }
    // The loop adds a spacing after each child, so the last one is taken off again. Children of 30
    // and 50 with spacing 10 and padding 20 give 20 + 40 + 60 - 10 = 110. Without children there
    // is nothing to take off.
    if (!across && !children.empty()) {
        totals.min -= spacing_;
        totals.preferred -= spacing_;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    CollectChildren(children_);
    if (reverse_)
        std::reverse(children_.begin(), children_.end());
    const float size = OwnRect().rect().size()[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const std::vector<RectTransform*>& children = children_;

    // Across the line each child is placed by itself. With an inner width of 180, a child that
    // prefers 100 gets 100, or the full 180 if it is flexible.
    if (across) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            const float required =
                std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (control_[axis])
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    // Total collects the children into a list of its own, so children_ keeps its order, reversed
    // or not, during this call.
    const Totals totals = Total(axis);
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleShare = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole line moves by the alignment. StartOffset adds
        // the padding itself, so it is taken out of the total first.
        if (totals.flexible == 0.0f)
            position =
                StartOffset(axis, totals.preferred - static_cast<float>(axis == 0 ? padding().horizontal()
                                                                                  : padding().vertical()));
        else if (totals.flexible > 0.0f)
            flexibleShare = surplus / totals.flexible;
    }
    float minToPreferred = 0.0f;
    // When space is short, the children shrink together from preferred towards minimum. A size of
    // 150 between a minimum of 100 and a preferred 200 gives 0.5, half of the way for each child.
    // Equal totals are left out because they would divide by zero.
    if (totals.min != totals.preferred)
        minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize =
            Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (control_[axis])
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        // The step uses the space set aside, not the child's own size, so the following children
        // stay in place whichever way this one is aligned.
        position += childSize + spacing_;
    }
}

// Grids.

void GridLayoutGroup::SetCellSize(const Vector2& value) {
    cellSize_ = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& value) {
    spacing_ = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    constraint_ = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int32_t value) {
    // The count serves as a divisor in CeilDiv, so it is kept at 1 or more.
    constraintCount_ = std::max(1, value);
    SetDirty();
}

namespace {
int32_t CeilDiv(int32_t a, int32_t b) {
    // Rounds up for a positive b: 7 children in 3 columns give 9 / 3 = 3 rows.
    return (a + b - 1) / b;
}
// How many cells of `cell` with `gap` between them fit into `space`; at least 1.
int32_t CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0.0f)
        return std::numeric_limits<int32_t>::max();
    // The last cell needs no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from losing a
    // cell that fits exactly.
    return std::max(1, static_cast<int32_t>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

LayoutGroup::Totals GridLayoutGroup::Total(int axis) const {
    std::vector<RectTransform*> children;
    CollectChildren(children);
    const auto count = static_cast<int32_t>(children.size());
    if (axis == 0) {
        int32_t minColumns = 1;
        int32_t preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
        } else {
            // Without a constraint the preferred shape is close to a square: 10 children ask for 4
            // columns, while the minimum stays at a single one.
            preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        const auto extent = [&](int32_t columns) {
            // Three columns of 100 with spacing 10 and padding 20 make 20 + 330 - 10 = 340, as
            // there is one gap fewer than columns.
            return static_cast<float>(padding().horizontal()) +
                   (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
        };
        // The negative flexible size says nothing, so the readers in LayoutUtility pass over it.
        return {extent(minColumns), extent(preferredColumns), -1.0f};
    }
    int32_t rows = 0;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows =
            CeilDiv(count, CellsThatFit(OwnRect().rect().width - static_cast<float>(padding().horizontal()),
                                        cellSize_.x, spacing_.x));
    const float extent = static_cast<float>(padding().vertical()) +
                         (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    return {extent, extent, -1.0f};
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    CollectChildren(children_);
    const std::vector<RectTransform*>& children = children_;
    const auto count = static_cast<int32_t>(children.size());
    if (count == 0)
        return;
    const Rect own = OwnRect().rect();
    int32_t columns = 1;
    int32_t rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    } else {
        columns =
            CellsThatFit(own.width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        rows = CellsThatFit(own.height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Columns and rows that would stay empty are not counted, so they do not shift the alignment:
    // two children where five columns fit are aligned as a block of two.
    const int32_t usedColumns = std::clamp(columns, 1, count);
    const int32_t usedRows = std::clamp(rows, 1, CeilDiv(count, usedColumns));
    const float required =
        axis == 0
            ? static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x
            : static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y;
    const float start = StartOffset(axis, required);
    for (int32_t i = 0; i < count; ++i) {
        // Cells fill row by row. With 3 used columns, child 5 lands in column 2 of row 1.
        const int32_t cell = axis == 0 ? i % usedColumns : i / usedColumns;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                          start + (cellSize_[axis] + spacing_[axis]) * static_cast<float>(cell),
                          cellSize_[axis]);
    }
}

// The immediate rebuild.

namespace {
// Lays out one axis from a rectangle downwards, the parent first, since it sets the sizes its
// children then divide. The walk ends at a rectangle without an enabled group, so groups further
// below it are not reached.
void LayOut(RectTransform& rect, int axis) {
    std::vector<LayoutGroup*> groups;
    rect.gameObject().GetComponents(groups);
    bool any = false;
    for (LayoutGroup* group : groups) {
        if (!group->isActiveAndEnabled())
            continue;
        any = true;
        group->SetLayoutAlongAxis(axis);
        // Axis 1 comes last, so only then are both axes of the group up to date.
        if (axis == 1)
            group->ClearDirty();
    }
    if (!any)
        return;
    const Transform& tr = rect.transform();
    for (int32_t i = 0; i < tr.childCount(); ++i)
        if (RectTransform* child = RectTransform::Of(tr.GetChild(i)->gameObject()))
            LayOut(*child, axis);
}
}  // namespace

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root) {
    // The whole tree finishes its widths before any heights are worked out, since heights can
    // depend on them, as in a grid whose rows follow from its width.
    LayOut(root, 0);
    LayOut(root, 1);
}
}  // namespace LayoutRebuilder

}  // namespace Orvane::Engine
