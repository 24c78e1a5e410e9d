/*
 * Gathers a frame into one draw list, world first and interface after, and gives runs without a
 * window a backend that only fits the canvases to the screen.
 */
#include "Engine/Presentation/Backend.h"

#include <stdexcept>

#include "Engine/Camera/Camera.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/EffectDrawing.h"
#include "Engine/Presentation/InterfaceDrawing.h"
#include "Engine/Presentation/WorldDrawing.h"

namespace Orvane::Engine::Presentation {

void HeadlessBackend::Present() {
    FitScreenCanvases();
}

void HeadlessBackend::SaveScreenshot(const std::string& path) {
    throw std::runtime_error("cannot write " + path + ": a headless run has no window to take a picture of");
}

void BuildDrawList(DrawList& out, BandWorkers* workers) {
    out.Clear();
    FitScreenCanvases();
    if (const Camera* camera = Camera::main()) {
        DrawWorld(*camera, out, workers);
        DrawMeshes(*camera, out);
        DrawEffects(*camera, out);
    }
    // Marks where the world's items end; without a main camera nothing precedes it and it is 0.
    out.interfaceFrom = out.items.size();
    DrawInterface(out);
}

}  // namespace Orvane::Engine::Presentation
