#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class Camera;
class GameObject;

// The root of an interface tree that is drawn together. A nested canvas with overrideSorting draws in
// its own place of the stack; among canvases the higher sorting order is drawn on top. A root canvas in
// screen space covers the screen, one unit a pixel; one in world space is placed by its transform and
// seen through the main camera.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    // The camera that places and hit-tests the canvas's elements; null for a canvas drawn over the screen.
    Camera* worldCamera = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpace;

    // The nearest enabled canvas on the object or above it, or nullptr.
    static Canvas* Enclosing(const GameObject& object);
    // The current game's enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades and locks a whole subtree: the alphas of the enabled groups on an object and above it multiply,
// and one that is not interactable (or does not block raycasts) makes its whole subtree so.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace Orvane::Engine
