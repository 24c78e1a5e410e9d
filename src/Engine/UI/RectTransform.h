#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class GameObject;

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle of an interface object, placed in its parent's rectangle: the anchors are fractions of
// the parent's rectangle (a point when min equals max, a stretched area otherwise), the size delta is what
// the rectangle adds to the anchors' area, and the anchored position is where the pivot sits relative to
// the anchors' point at the pivot's fraction. Y points up. A parent without a rectangle counts as an
// empty one at its origin.
//
// The anchored position is kept in the object's local position (x, y), so whatever moves the transform
// (a pool placing a view at zero, a re-parenting) moves the rectangle the same way. When a rectangle's
// size or pivot changes, its children keep their anchored positions: they are placed again at once, and
// stretched ones resized, down the tree.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);

    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);  // keeps offsetMax
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);  // keeps offsetMin

    // In the object's own space: the pivot is at the origin.
    Rect rect() const;

    // Anchors both ends of the axis to one parent edge, `inset` from it, with that extent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Sets the size delta so that the rectangle gets that extent along the axis with its anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle the anchors refer to (the parent's, or an empty one).
    Rect parentRect() const;
    // The rectangle of the object, or nullptr when it has none.
    static RectTransform* Of(const GameObject& object);

private:
    // Changes the rectangle through `change`, keeping its anchored position and its children's.
    template <class Change>
    void Edit(Change&& change);
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    void PlaceAt(const Vector2& anchored, const Rect& parent);
    void PlaceChildren(const Rect& previous);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Orvane::Engine
