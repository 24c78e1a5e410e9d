#pragma once

#include <string>

#include "Core/Context/Bin.h"
#include "Engine/Scene/Handle.h"
#include "Game/UI/HUDActionType.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Hud {

// The feature object that reacts when the player taps its action.
class IOnHudAction {
public:
    virtual ~IOnHudAction() = default;
    virtual void OnHudAction(Core::GameContext& ctx) = 0;
};

// A button a place or a character offers on the heads-up display while it applies. The offering object
// makes its action once and adds and takes out that same object in the context's bin of HUDAction*.
class HUDAction {
public:
    Game::UI::HUDActionType actionType;
    IOnHudAction* actionTarget;
    Core::GameContext* ctx;
    // Whether `icon` stands in for the icon of the action's type.
    bool overrideIcon;
    std::string icon;

    HUDAction(Game::UI::HUDActionType type, IOnHudAction* target, Core::GameContext& context,
              std::string iconKey);

    // Queues the "UI_Close" sound, then lets the target react.
    void Action();
};

// The heads-up display's two action buttons, fed by the bin: the drive slot (nested view Mount) shows the
// last drive action offered, the action slot (nested view Action) the longest-offered other action. Each
// slot has a button ItemAction and an image Icon and the states Active and Inactive. Actions already in
// the bin when it binds show from the next change on.
class HUDActionSlots final : public Core::IOnBinAddElem<HUDAction*>,
                             public Core::IOnBinRemoveElem<HUDAction*> {
public:
    HUDActionSlots() = default;
    HUDActionSlots(const HUDActionSlots&) = delete;
    HUDActionSlots& operator=(const HUDActionSlots&) = delete;
    ~HUDActionSlots() override { Unbind(); }

    // Hides the action slot and starts listening to the context's bin.
    void Bind(Core::GameContext& context, StatefulUI::StatefulComponent& display);
    void Unbind();

    void OnBinAddElem(HUDAction* const& action) override;
    void OnBinRemoveElem(HUDAction* const& action, int32_t idx) override;

private:
    void Show(StatefulUI::StatefulComponent& slot, HUDAction& action);
    HUDAction* FirstOtherThanDrive() const;

    Core::GameContext* ctx_ = nullptr;
    Engine::Handle<StatefulUI::StatefulComponent> drive_;
    Engine::Handle<StatefulUI::StatefulComponent> action_;
};

// The display's two slots, bottom right: nested views Mount and Action, each a round button with its
// icon, shown by Active and hidden by Inactive.
void BuildHUDActionSlots(Engine::GameObject& root);
inline constexpr const char* HUDActionSlotsTemplate = "UI/HUDActionSlots";

}  // namespace Orvane::Features::Hud
