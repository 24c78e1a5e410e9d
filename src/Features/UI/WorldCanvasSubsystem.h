#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Math/Vector.h"
#include "Features/Camera/CameraCore.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Features::UI {

// Moves every world element to where its point shows through the game camera, once per frame and when
// the element is created, and switches it off while it is far off screen or behind the camera.
class WorldCanvasSubsystem final : public Core::Subsystem<>,
                                   public Core::IAwake,
                                   public Core::IUpdate,
                                   public Core::IDisposable,
                                   public Core::IOnBinAddElem<IWorldCanvasElement*> {
public:
    // Viewport coordinates an element may reach and stay on: half a screen beyond each edge.
    static constexpr float VisibleMin = -0.5f;
    static constexpr float VisibleMax = 1.5f;

    Core::Bin<WorldCanvas*>* worldCanvasBin = nullptr;
    Core::Bin<Engine::Camera*>* uiCameraBin = nullptr;
    Core::Bin<IWorldCanvasElement*>* canvasElements = nullptr;
    Core::Bin<Camera::CameraCore*>* cameraBin = nullptr;

    // Takes the interface camera as the canvas's camera; the main camera while none is published.
    void OnAwake(Core::GameContext& context) override;
    // Nothing until a canvas and a game camera are published.
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
    void OnBinAddElem(IWorldCanvasElement* const& elem) override;

    // Places one element on a canvas of `canvasSize`, whose centre is the origin. An element behind the
    // camera (depth not positive) is switched off and keeps its place: its projected x and y mean nothing.
    // The active flag is written only when it changes.
    static void Process(IWorldCanvasElement& element, const Engine::Vector2& canvasSize,
                        const Engine::Camera& camera);

private:
    // The canvas size and the game camera, or false while either is missing.
    bool Projection(Engine::Vector2& canvasSize, const Engine::Camera*& camera) const;
};

}  // namespace Orvane::Features::UI
