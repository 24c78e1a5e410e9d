/*
 * Keeps world-anchored interface elements over the points they follow. OnAwake looks up the
 * context's bins and subscribes to the element bin; an element is then placed when it is added and
 * again on each update. Both paths get the canvas size and camera from Projection and pass them to
 * Process, which moves the element's rectangle and switches its object on or off. While no canvas
 * or camera is available, elements stay as they are.
 */
#include "Game/UI/WorldCanvasSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Game::UI {

void WorldCanvasSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    worldCanvasBin = &context.GetBin<WorldCanvas*>();
    uiCameraBin = &context.GetBin<Engine::Camera*>();
    canvasElements = &context.GetBin<IWorldCanvasElement*>();
    cameraBin = &context.GetBin<CameraCore*>();
    // Subscribed after the bins are looked up, because OnBinAddElem reads them through Projection.
    Core::SubOnAdd(*canvasElements, static_cast<Core::IOnBinAddElem<IWorldCanvasElement*>*>(this));

    WorldCanvas* first = Core::Instance(*worldCanvasBin);
    if (first == nullptr || first->canvas == nullptr)
        return;
    Engine::Camera* uiCamera = Core::Instance(*uiCameraBin);
    first->canvas->worldCamera = uiCamera != nullptr ? uiCamera : Engine::Camera::main();
}

// The outputs are written only when the result is true. A null worldCanvasBin means OnAwake has
// not run, so the camera bin cannot be read either.
bool WorldCanvasSubsystem::Projection(Engine::Vector2& canvasSize, const Engine::Camera*& camera) const {
    if (worldCanvasBin == nullptr)
        return false;
    const WorldCanvas* first = Core::Instance(*worldCanvasBin);
    const CameraCore* core = Core::Instance(*cameraBin);
    if (first == nullptr || first->rt == nullptr || core == nullptr || core->cam == nullptr)
        return false;
    canvasSize = first->rt->sizeDelta();
    camera = core->cam;
    return true;
}

void WorldCanvasSubsystem::OnUpdate(const Core::UpdateVars&) {
    Engine::Vector2 size;
    const Engine::Camera* camera = nullptr;
    if (!Projection(size, camera))
        return;
    // Re-reads the count at every step: processing may not, but the owners of elements change the bin.
    for (int32_t i = 0; i < canvasElements->elems.length; ++i)
        Process(*canvasElements->elems.data[i], size, *camera);
}

void WorldCanvasSubsystem::OnBinAddElem(IWorldCanvasElement* const& elem) {
    Engine::Vector2 size;
    const Engine::Camera* camera = nullptr;
    if (elem != nullptr && Projection(size, camera))
        Process(*elem, size, *camera);
}

void WorldCanvasSubsystem::Dispose() {
    if (canvasElements != nullptr)
        Core::Dispose(*canvasElements);
}

void WorldCanvasSubsystem::Process(IWorldCanvasElement& element, const Engine::Vector2& canvasSize,
                                   const Engine::Camera& camera) {
    Engine::RectTransform* rt = element.Rt();
    if (rt == nullptr)
        return;
    const Engine::Vector3 v = camera.WorldToViewportPoint(element.TargetPosition());
    // A point behind the camera still gets viewport coordinates, but they are meaningless on
    // screen, so they are used only for a positive depth.
    bool visible = v.z > 0.0f;
    if (visible) {
        // Viewport coordinates run from 0 to 1, and subtracting half the canvas moves the origin
        // to its centre: on a canvas 1000 wide, x = 0.75 gives 750 - 500 = 250.
        rt->SetAnchoredPosition(
            {canvasSize.x * v.x - canvasSize.x * 0.5f, canvasSize.y * v.y - canvasSize.y * 0.5f});
        visible = !(v.x > VisibleMax || v.x < VisibleMin || v.y > VisibleMax || v.y < VisibleMin);
    }
    Engine::GameObject& object = rt->gameObject();
    if (object.activeSelf() != visible)
        object.SetActive(visible);
}

}  // namespace Orvane::Game::UI
