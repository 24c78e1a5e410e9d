/*
 * Fades the heads-up display and the on-screen sticks, starting each fade without waiting for its
 * end. Both functions look their target up on every call, so they keep no state between calls.
 */
#include "Features/Camera/DisplayFades.h"

#include <stdexcept>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Input/InputSubsystem.h"
#include "Game/UI/FadeGroupExtensions.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Camera::DisplayFades {

void FadeHud(Core::GameContext& ctx, float seconds, bool show) {
    Features::UI::UIModule* module = ctx.Find<Features::UI::UIModule>();
    Features::UI::BasePresenter* hud = module != nullptr ? module->Get(HudWindowKey) : nullptr;
    if (hud == nullptr || hud->view == nullptr)
        return;
    // The object is switched on before the fade in starts; a fade out does not switch it off here.
    if (show)
        hud->view->gameObject().SetActive(true);
    hud->view->Fade(seconds, show);
}

void FadeSticks(Core::GameContext& ctx, float seconds, bool show, bool required) {
    const Core::Bin<Features::Input::InputProvider*>& providers =
        ctx.GetBin<Features::Input::InputProvider*>();
    // The first provider is the one whose sticks are faded.
    Features::Input::InputProvider* input = providers.elems.length > 0 ? providers.elems.data[0] : nullptr;
    if (input == nullptr || input->fadeGroup == nullptr) {
        // A provider without a fade group counts as missing too, and without `required` the call
        // then does nothing.
        if (required)
            throw std::logic_error("No input provider to fade the sticks of");
        return;
    }
    Features::UI::FadeGroupExtensions::Fade(*input->fadeGroup, seconds, show);
}

}  // namespace Orvane::Camera::DisplayFades
