/*
 * Enters the camera feature's types in the engine's registries: data providers, subsystems, the
 * focus window and the two camera templates. RegisterCamera itself only hands over types, keys and
 * builder functions.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Camera/CameraProviders.h"
#include "Features/Camera/CameraSubsystems.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Camera/FocusPresenter.h"
#include "Features/Camera/OnScreenSubsystem.h"
#include "Game/UI/WindowRegistry.h"

// The camera's code lives in Orvane::Camera; the build calls each feature's registration by its folder.
namespace Orvane::Features::Camera {

void RegisterCamera() {
    namespace Cam = ::Orvane::Camera;
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::CameraTargetDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::CameraShakeProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::MainCameraProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::UiCameraProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraShakeSubsystem>();
    // Runners of commands and processes are registered under the same base as the subsystems that
    // work each frame.
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraShakeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::FocusCameraProcessor>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::RestoreFocusCameraProcessor>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::OnScreenSubsystem>();
    UI::RegisterWindow<Cam::FocusPresenter>(&Cam::BuildFocusWindow);
    // The camera providers' designer data names its template by key, so a changed key constant
    // needs that data changed with it.
    Engine::Templates::RegisterBuiltIn(Cam::MainCameraTemplate, &Cam::BuildMainCamera);
    Engine::Templates::RegisterBuiltIn(Cam::UiCameraTemplate, &Cam::BuildUiCamera);
}

}  // namespace Orvane::Features::Camera
