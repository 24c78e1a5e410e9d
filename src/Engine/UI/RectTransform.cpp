/*
 * Derives a rectangle on demand from its parent's rectangle, the anchors, the pivot and the size
 * delta; no computed rectangle is stored. Changes to those fields go through Edit, which records
 * the old rectangle and anchored position, applies the change, restores the position and passes
 * the old rectangle to PlaceChildren. That walks down the tree for as long as rectangles keep
 * changing.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

// Calls the parent's rect(), which asks its own parent in turn, so the cost grows with depth.
// Methods that need the result repeatedly take it as an argument instead.
Rect RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (parent == nullptr)
        return {};
    const RectTransform* rect = Of(parent->gameObject());
    return rect != nullptr ? rect->rect() : Rect{};
}

// For a parent 200 wide, anchors at 0.25 and 0.75, size delta 10 and pivot 0.5, the width is 200 *
// 0.5 + 10 = 110 and x is -55.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + anchor * parent.size();
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2(local.x, local.y) - AnchorReference(parentRect());
}

void RectTransform::PlaceAt(const Vector2& anchored, const Rect& parent) {
    Transform& tr = transform();
    const Vector3 local = tr.localPosition();
    const Vector2 at = AnchorReference(parent) + anchored;
    tr.SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    PlaceAt(value, parentRect());
}

// `previous` is this object's rectangle before the change. The children's local positions still
// refer to it, so their anchored positions must be worked out against it before they are placed in
// the new one.
void RectTransform::PlaceChildren(const Rect& previous) {
    const Rect now = rect();
    Transform& tr = transform();
    for (int32_t i = 0; i < tr.childCount(); ++i) {
        RectTransform* child = Of(tr.GetChild(i)->gameObject());
        if (child == nullptr)
            continue;
        const Vector3 local = child->transform().localPosition();
        const Vector2 anchored = Vector2(local.x, local.y) - child->AnchorReference(previous);
        const Rect childBefore = child->RectIn(previous);
        child->PlaceAt(anchored, now);
        // A child whose rectangle stayed the same gives its own children nothing to adjust, so the
        // descent stops there.
        if (child->RectIn(now) != childBefore)
            child->PlaceChildren(childBefore);
    }
}

template <class Change>
void RectTransform::Edit(Change&& change) {
    const Rect parent = parentRect();
    const Rect before = RectIn(parent);
    // Must be read before the change: the local position is converted with the anchors and pivot
    // that `change` may alter.
    const Vector2 anchored = anchoredPosition();
    change();
    PlaceAt(anchored, parent);
    if (RectIn(parent) != before)
        PlaceChildren(before);
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Edit([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Edit([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(const Vector2& value) {
    Edit([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Edit([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

// Moves one corner by splitting the shift between size and pivot position. With pivot 0.5,
// anchored position 0 and size delta 100, going from -50 to -30 gives shift 20, size delta 80 and
// position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 shift = value - offsetMin();
    const Vector2 anchored = anchoredPosition() + shift * (Vector2(1.0f) - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 shift = value - offsetMax();
    const Vector2 anchored = anchoredPosition() + shift * pivot_;
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    const Rect parent = parentRect();
    Edit([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
    });
    // Edit has kept the old anchored position, so only the chosen axis is overwritten. From the
    // right edge with inset 10, size 50 and pivot 0.5 it becomes -35, which puts the right side at
    // -10.
    Vector2 anchored = anchoredPosition();
    anchored[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    PlaceAt(anchored, parent);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors already span: a width of 150 in a parent of 200 with anchors 0
    // and 1 needs a delta of -50.
    delta[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

}  // namespace Orvane::Engine
