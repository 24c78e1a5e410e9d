#include "Features/Camera/CameraProviders.h"

#include <cstddef>
#include <cstdint>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Camera {

Engine::Task<void> CameraTargetDataProvider::Provide(Core::GameContext& context) {
    Core::KeyBin<CameraTargetData>& bin = context.GetKeyBin<CameraTargetData>();
    for (std::size_t i = 0; i < data.size(); ++i)
        Add(bin, static_cast<int32_t>(i), data[i]);
    co_return;
}

void CameraTargetDataProvider::Dispose(Core::GameContext& context) {
    Core::Dispose(context.GetKeyBin<CameraTargetData>());
}

Engine::Task<void> CameraShakeProvider::Provide(Core::GameContext& context) {
    Core::KeyBin<BaseCameraShake*>& bin = context.GetKeyBin<BaseCameraShake*>();
    for (const std::unique_ptr<BaseCameraShake>& shake : data)
        Add(bin, Core::StringHash(shake->Key()), shake.get());
    for (const std::unique_ptr<BaseCameraShake>& shake : data)
        shake->Initialize();
    co_return;
}

}  // namespace Orvane::Camera
