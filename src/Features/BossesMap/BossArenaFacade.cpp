/*
 * Sets the input subsystem's blocked flag directly; calls don't nest, so the last one wins.
 */
#include "Features/BossesMap/BossArenaFacade.h"

#include "Features/Input/InputSubsystem.h"

namespace Orvane::Features::BossesMap {

void BossArenaFacade::SetFreezeBossAndPlayer(Core::GameContext&, bool freeze) {
    Input::InputSubsystem::Blocked() = freeze;
}

}  // namespace Orvane::Features::BossesMap
