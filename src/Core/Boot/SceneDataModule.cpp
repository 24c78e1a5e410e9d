#include "Core/Boot/SceneDataModule.h"

#include <stdexcept>

#include "Engine/Scene/GameObject.h"

namespace Orvane::Core {

void SceneDataModule::Register(SceneProvider<>& sceneProvider) {
    if (context == nullptr)
        throw std::logic_error("The scene provider on " + sceneProvider.gameObject().name() +
                               " started before the scene data module was initialised");
    sceneProvider.Register(*context);
}

void SceneDataModule::Dispose(SceneProvider<>& sceneProvider) {
    if (context != nullptr)
        sceneProvider.Dispose(*context);
}

void SceneProvider<>::Start() {
    SceneDataModule::Register(*this);
}

void SceneProvider<>::OnDestroy() {
    SceneDataModule::Dispose(*this);
}

}  // namespace Orvane::Core
