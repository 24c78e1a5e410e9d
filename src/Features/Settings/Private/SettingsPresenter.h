#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Settings {

class SettingsModel;

// The settings window "SettingsView": the four switches, the language, restoring purchases and the way
// out for a stuck character.
class SettingsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "SettingsView";
    static constexpr const char* WindowTemplate = "Settings/SettingsView";
    // Game seconds without a hit before the stuck character may be killed.
    static constexpr double QuietSeconds = 3.0;

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    // The way out for a stuck character, taken only once it has not been hit for a while: the click,
    // then the character dies (and is revived at a spawn point) and the window closes. Gives whether it
    // was taken.
    bool Unstick(Core::GameContext& context);
};

// "RestoredView": tells the player the purchases were asked back; its Close buttons close it.
class RestoredPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "RestoredView";
    static constexpr const char* WindowTemplate = "Settings/RestoredView";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The settings template: inner components Sound, Music, Haptic and Quality (button ItemAction, states
// Active and Inactive), the Language dropdown, the Restore and Restock buttons and a Close button.
void BuildSettingsWindow(Engine::GameObject& root);
// The restored-purchases note with its Close button.
void BuildRestoredWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Settings
