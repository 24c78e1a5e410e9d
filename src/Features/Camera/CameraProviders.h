#pragma once

#include <memory>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Core/Providers/InstanceStaticDataProvider.h"
#include "Engine/Camera/Camera.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraShakes.h"

namespace Orvane::Engine {
class AssetNode;
class GameObject;
}  // namespace Orvane::Engine

namespace Orvane::Camera {

// Publishes record i under key i, so the list must be in mode order. Designer data: {"data": [{"mode",
// "acceleration", "deceleration", "farDistance", "offset": {x, y, z}, "quaternion"?: {x, y, z, w}}]}, entry
// i being the record of mode i.
class CameraTargetDataProvider final : public Core::DataProvider {
public:
    std::vector<CameraTargetData> data;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& context) override;
    void Dispose(Core::GameContext& context) override;
};

// Publishes every shake asset under the hash of its key, then initialises them in list order. Designer
// data: {"data": [shake]}, each {"type": "PerlinShake" | "SimpleShake", "name", "duration", "shakeAmount"?}
// and, for Perlin, "frequencies", "amplitudes" (as many) and "curve"? ([{"time", "value"}], ascending
// times); for simple, "decreaseFactor"?.
class CameraShakeProvider final : public Core::DataProvider {
public:
    std::vector<std::unique_ptr<BaseCameraShake>> data;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& context) override;
};

// The camera rig, published in the bin of CameraCore. Designer data: {"asset": template key}.
class MainCameraProvider final : public Core::InstanceStaticDataProvider<CameraCore> {};

// The interface camera, published in the bin of engine cameras, where the touch controls and the world
// canvas find it. Designer data: {"asset": template key}.
class UiCameraProvider final : public Core::InstanceStaticDataProvider<Engine::Camera> {};

// The templates of the game's two cameras: the rig (CameraCore on the root, which moves, and its lens on
// a child tagged "MainCamera") and the orthographic interface camera.
inline constexpr const char* MainCameraTemplate = "MainCamera";
inline constexpr const char* UiCameraTemplate = "UICamera";
void BuildMainCamera(Engine::GameObject& root);
void BuildUiCamera(Engine::GameObject& root);

}  // namespace Orvane::Camera
