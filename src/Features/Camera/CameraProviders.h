#pragma once

#include <memory>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraShakes.h"

namespace Orvane::Camera {

// Publishes record i under key i, so the list must be in mode order.
class CameraTargetDataProvider final : public Core::DataProvider {
public:
    std::vector<CameraTargetData> data;

    Engine::Task<void> Provide(Core::GameContext& context) override;
    void Dispose(Core::GameContext& context) override;
};

// Publishes every shake asset under the hash of its key, then initialises them in list order.
class CameraShakeProvider final : public Core::DataProvider {
public:
    std::vector<std::unique_ptr<BaseCameraShake>> data;

    Engine::Task<void> Provide(Core::GameContext& context) override;
};

}  // namespace Orvane::Camera
