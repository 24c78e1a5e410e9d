#pragma once

#include <string>

#include "Core/Context/Bin.h"
#include "Engine/Scene/Handle.h"
#include "Game/UI/HUDAction.h"
#include "Game/UI/HUDActionType.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Hud {

using Game::UI::HUDAction;
using Game::UI::IOnHudAction;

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
