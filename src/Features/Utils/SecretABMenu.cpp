/*
 * Counts taps that follow each other closely and, once the row is complete, opens the A/B window
 * or toggles invulnerability. Setup has to supply the context before a row completes.
 */
#include "Features/Utils/SecretABMenu.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Time.h"
#include "Features/UI/UIModule.h"
#include "Game/CheatVariables.h"
#include "Game/HiddenWindowKeys.h"

namespace Orvane::Features::Utils {

void SecretABMenu::OnPointerClick() {
    const auto now = static_cast<float>(Engine::Time::time());
    // The limit applies to each gap and not to the whole row: ten taps 1.9 seconds apart still
    // count.
    if (now - lastTapTime > resetTime)
        tapCount = 0;
    lastTapTime = now;
    ++tapCount;
    if (tapCount < requiredTaps)
        return;
    if (gameContext == nullptr)
        throw std::logic_error("The secret tap target was tapped before Setup gave it the game context");
    UI::UIModule* ui = gameContext->Find<UI::UIModule>();
    if (ui == nullptr)
        throw std::logic_error("The secret tap target finds no window manager in its context");
    switch (actionType) {
        case ActionType::Ab:
            ui->Open(Game::ABWindowKey, *gameContext);
            break;
        case ActionType::Godmode:
            Inventory::CheatVariables::SetPlayerInvul(!Inventory::CheatVariables::PlayerInvul());
            ui->Close(Game::ABWindowKey, *gameContext);
            break;
        default:
            throw std::out_of_range("Unknown secret tap action " +
                                    std::to_string(static_cast<int32_t>(actionType)));
    }
    // Reached when the action succeeded. After a throw the count stays, so another quick tap tries
    // again.
    tapCount = 0;
}

}  // namespace Orvane::Features::Utils
