/*
 * Pairs the presenter of each settings window with the function that builds its template.
 */
#include "Features/Settings/SettingsPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Settings {

void RegisterSettings() {
    UI::RegisterWindow<SettingsPresenter>(&BuildSettingsWindow);
    UI::RegisterWindow<RestoredPresenter>(&BuildRestoredWindow);
}

}  // namespace Orvane::Features::Settings
