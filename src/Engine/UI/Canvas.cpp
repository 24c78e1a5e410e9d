/*
 * Answers questions about an interface object by walking from it up through its parents. Upwards
 * does the walk and hands over the enabled components, while each caller's visitor decides whether
 * to go on: Enclosing stops at the first canvas, EffectiveAlpha goes up to the root, and the two
 * flag queries stop at the first group that says no. Canvases enter and leave the shared list as
 * they are enabled and disabled.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

namespace {
// Calls visit for every enabled T on the object and its ancestors, nearest first, until it returns false.
template <class T, class Visit>
void Upwards(const GameObject& object, Visit&& visit) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        T* found = at->gameObject().GetComponent<T>();
        if (found != nullptr && found->enabled() && !visit(*found))
            return;
    }
}
}  // namespace

Canvas* Canvas::Enclosing(const GameObject& object) {
    Canvas* canvas = nullptr;
    Upwards<Canvas>(object, [&](Canvas& found) {
        canvas = &found;
        return false;
    });
    return canvas;
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return EnabledComponents<Canvas>::Current();
}

void Canvas::OnEnable() {
    EnabledComponents<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    EnabledComponents<Canvas>::Remove(this);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Alphas of 0.5 on the object and 0.5 on its parent give 0.25; without groups it stays 1.
    Upwards<CanvasGroup>(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    Upwards<CanvasGroup>(object, [&](const CanvasGroup& group) {
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    Upwards<CanvasGroup>(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace Orvane::Engine
