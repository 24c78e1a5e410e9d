/*
 * Builds a display action and, when it is tapped, plays the sound before the target's reaction
 * runs.
 */
#include "Game/UI/HUDAction.h"

#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Game/PlaySoundCommand.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Game::UI {

// `overrideIcon` is declared before `icon`, so the key is tested before it is moved from; swapping
// the fields would test an emptied string.
HUDAction::HUDAction(HUDActionType type, IOnHudAction* target, Core::GameContext& context,
                     std::string iconKey)
    : actionType(type),
      actionTarget(target),
      ctx(&context),
      overrideIcon(!StatefulUISupport::IsBlank(iconKey)),
      icon(std::move(iconKey)) {}

void HUDAction::Action() {
    PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(*ctx, sound);
    actionTarget->OnHudAction(*ctx);
}

}  // namespace Orvane::Game::UI
