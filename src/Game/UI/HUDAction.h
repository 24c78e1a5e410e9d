#pragma once

#include <string>

#include "Game/UI/HUDActionType.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game::UI {

// The feature object that reacts when the player taps its action.
class IOnHudAction {
public:
    virtual ~IOnHudAction() = default;
    virtual void OnHudAction(Core::GameContext& ctx) = 0;
};

// A button a place or a character offers on the heads-up display while it applies. The offering object
// makes its action once and adds and takes out that same object in the context's bin of HUDAction*.
// Declared in the shared layer so that buildings of any feature can offer one.
class HUDAction {
public:
    HUDActionType actionType;
    IOnHudAction* actionTarget;
    Core::GameContext* ctx;
    // Whether `icon` stands in for the icon of the action's type.
    bool overrideIcon;
    std::string icon;

    HUDAction(HUDActionType type, IOnHudAction* target, Core::GameContext& context, std::string iconKey);

    // Queues the "UI_Close" sound, then lets the target react.
    void Action();
};

}  // namespace Orvane::Game::UI
