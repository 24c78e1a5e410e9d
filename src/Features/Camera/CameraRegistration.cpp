#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Camera/CameraProviders.h"
#include "Features/Camera/CameraSubsystems.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Camera/FocusPresenter.h"
#include "Features/Camera/OnScreenSubsystem.h"
#include "Features/UI/UIModule.h"

// The camera's code lives in Orvane::Camera; the build calls each feature's registration by its folder.
namespace Orvane::Features::Camera {

void RegisterCamera() {
    namespace Cam = ::Orvane::Camera;
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::CameraTargetDataProvider>(
        "CameraTargetDataProvider");
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::CameraShakeProvider>("CameraShakeProvider");
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::MainCameraProvider>("MainCameraProvider");
    Core::TypeRegistry<Core::DataProvider>::Register<Cam::UiCameraProvider>("UiCameraProvider");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraSubsystem>("CameraSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraShakeSubsystem>("CameraShakeSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::CameraShakeCommandRunner>(
        "CameraShakeCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::FocusCameraProcessor>("FocusCameraProcessor");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::RestoreFocusCameraProcessor>(
        "RestoreFocusCameraProcessor");
    Core::TypeRegistry<Core::Subsystem<>>::Register<Cam::OnScreenSubsystem>("OnScreenSubsystem");
    Core::TypeRegistry<UI::BasePresenter>::Register<Cam::FocusPresenter>("FocusPresenter");
    Engine::Templates::RegisterBuiltIn(Cam::FocusPresenter::WindowTemplate, &Cam::BuildFocusWindow);
    Engine::Templates::RegisterBuiltIn(Cam::MainCameraTemplate, &Cam::BuildMainCamera);
    Engine::Templates::RegisterBuiltIn(Cam::UiCameraTemplate, &Cam::BuildUiCamera);
}

}  // namespace Orvane::Features::Camera
