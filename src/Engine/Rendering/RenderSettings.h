#pragma once

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

// Where the scene's ambient light comes from: one colour, a sky-equator-ground gradient, or the sky.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The current game's ambient lighting.
struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};

    static RenderSettings& Current() { return Runtime::Slot<RenderSettings>(); }
};

}  // namespace Orvane::Engine
