/*
 * Maps interface rectangles to window pixels and finds what lies under a window point. Raycast
 * walks the loaded scenes depth first and carries one best hit through the whole walk. For an
 * active object that can catch the pointer, Visit takes its place from ToWindow and its order from
 * SortingOrderOf, both of which climb the chain of canvases again at each call.
 */
#include "Engine/UI/UIRaycast.h"

#include <cstdint>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Orvane::Engine {

namespace {
// The canvas an object's interface hangs from: the outermost enabled one above it.
const Canvas* RootCanvas(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const Canvas* at = Canvas::Enclosing(object); at != nullptr;) {
        root = at;
        // Going on from the parent object makes each step climb, so the loop ends at the top of
        // the hierarchy.
        const Transform* parent = at->transform().parent();
        at = parent != nullptr ? Canvas::Enclosing(parent->gameObject()) : nullptr;
    }
    return root;
}

// The rectangle in world units, ignoring rotations: interfaces are laid out flat.
Rect WorldRect(const RectTransform& rect) {
    const Rect local = rect.rect();
    const Vector3 position = rect.transform().position();
    const Vector3 scale = rect.transform().lossyScale();
    return {position.x + local.x * scale.x, position.y + local.y * scale.y, local.width * scale.x,
            local.height * scale.y};
}

// The best candidate so far; order means nothing until object is set.
struct Hit {
    GameObject* object = nullptr;
    int32_t order = 0;
    int64_t index = -1;
};

void Visit(GameObject& object, const Vector2& point, const Vector2& windowSize, int64_t& index, Hit& best) {
    // Ends the whole branch: children of an inactive object are not active in the hierarchy
    // either.
    if (!object.activeInHierarchy())
        return;
    ++index;
    const RectTransform* rect = RectTransform::Of(object);
    const Graphic* graphic = object.GetComponent<Graphic>();
    const Selectable* control = object.GetComponent<Selectable>();
    const bool catches =
        (graphic != nullptr && graphic->enabled()) || (control != nullptr && control->enabled());
    if (rect != nullptr && catches) {
        const Canvas* canvas = Canvas::Enclosing(object);
        if (canvas != nullptr && CanvasGroup::BlocksRaycasts(object)) {
            const auto onWindow = UIRaycast::ToWindow(*rect, windowSize);
            const int32_t order = UIRaycast::SortingOrderOf(*canvas);
            // With equal orders the later visit wins, as it is drawn on top: of two objects at
            // order 0 the second is kept, while a later one at order -1 does not replace them.
            if (onWindow && onWindow->Contains(point) && (best.object == nullptr || order >= best.order))
                best = {&object, order, index};
        }
    }
    const Transform& transform = object.transform();
    // Children are visited even when the object itself was not hit, so a child reaching outside
    // its parent can still catch the point.
    for (int32_t i = 0; i < transform.childCount(); ++i)
        Visit(transform.GetChild(i)->gameObject(), point, windowSize, index, best);
}
}  // namespace

std::optional<UIRaycast::WindowRect> UIRaycast::ToWindow(const RectTransform& rect,
                                                         const Vector2& windowSize) {
    const Canvas* root = RootCanvas(rect.gameObject());
    if (root == nullptr)
        return std::nullopt;
    const Rect world = WorldRect(rect);
    Rect space{0.0f, 0.0f, windowSize.x, windowSize.y};
    if (const RectTransform* rootRect = RectTransform::Of(root->gameObject())) {
        const Rect r = WorldRect(*rootRect);
        if (r.width > 0.0f && r.height > 0.0f)
            space = r;
    }
    // Both sizes are divisors below.
    if (space.width <= 0.0f || space.height <= 0.0f)
        return std::nullopt;
    const float sx = windowSize.x / space.width;
    const float sy = windowSize.y / space.height;
    const float left = (world.x - space.x) * sx;
    // Flips Y by measuring the rectangle's upper edge from the window's top. With a 640 x 360
    // canvas at the origin on a 1280 x 720 window the scale is 2, so a rectangle at y 10 with
    // height 20 gets top 720 - 30 * 2 = 660 and height 40.
    const float top = windowSize.y - (world.y + world.height - space.y) * sy;
    return WindowRect{left, top, world.width * sx, world.height * sy};
}

int32_t UIRaycast::SortingOrderOf(const Canvas& canvas) {
    const Canvas* at = &canvas;
    while (true) {
        // The nearest override on the way up wins: under a root of order 5, a plain canvas inside
        // one that overrides with 20 gets 20.
        if (at->overrideSorting)
            return at->sortingOrder;
        const Transform* parent = at->transform().parent();
        const Canvas* above = parent != nullptr ? Canvas::Enclosing(parent->gameObject()) : nullptr;
        if (above == nullptr)
            return at->sortingOrder;
        at = above;
    }
}

GameObject* UIRaycast::Raycast(const Vector2& windowPoint, const Vector2& windowSize) {
    std::vector<Scene*> scenes;
    SceneManager::GetLoadedScenes(scenes);
    // Shared by the scenes, so between equal orders a later scene's object wins.
    int64_t index = 0;
    Hit best;
    for (Scene* scene : scenes)
        for (int32_t i = 0; i < scene->rootCount(); ++i)
            Visit(*scene->GetRoot(i), windowPoint, windowSize, index, best);
    return best.object;
}

}  // namespace Orvane::Engine
