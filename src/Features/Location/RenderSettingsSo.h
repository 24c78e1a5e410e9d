#pragma once

#include "Engine/Rendering/RenderSettings.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Location {

// A location's ambient light, as designers set it.
struct RenderSettingsSo {
    Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
    Engine::Color ambientSkyColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color ambientEquatorColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color ambientGroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float ambientIntensity = 1.0f;
    Engine::Color ambientLight{0.0f, 0.0f, 0.0f, 1.0f};

    // Into the game's render settings.
    void Apply() const;
    // From the game's render settings.
    void CopyFromCurrentScene();

    // {"ambientMode"?: "Skybox" | "Trilight" | "Flat" | "Custom", the four colours "#RRGGBB(AA)"?,
    // "ambientIntensity"? (not negative)}.
    static RenderSettingsSo Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Features::Location
