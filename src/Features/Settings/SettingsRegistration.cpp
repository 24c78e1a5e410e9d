#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/Settings/SettingsPresenter.h"

namespace Orvane::Features::Settings {

void RegisterSettings() {
    Core::TypeRegistry<UI::BasePresenter>::Register<SettingsPresenter>();
    Core::TypeRegistry<UI::BasePresenter>::Register<RestoredPresenter>();
    Engine::Templates::RegisterBuiltIn(SettingsPresenter::WindowTemplate, &BuildSettingsWindow);
    Engine::Templates::RegisterBuiltIn(RestoredPresenter::WindowTemplate, &BuildRestoredWindow);
}

}  // namespace Orvane::Features::Settings
