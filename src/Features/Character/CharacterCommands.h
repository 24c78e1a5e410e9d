#pragma once

#include "Core/Commands/Command.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Features::Character {

class CharacterCore;

// Puts the player's character into the world and publishes it. Served by the assembly runner and the
// revive runner, which share its queue: whichever comes first in the frame order serves it.
struct AssemblyCharacterCommand : Core::ICommand {
    // False clears the saved in-run flag: the character stands in the city.
    bool inDungeon = false;
};

// Dresses the character in the body of the player's current skin.
struct UpdateCharacterViewCommand : Core::ICommand {};

// Puts the equipped weapon in the character's hands, or leaves them bare.
struct UpdateCharacterWeaponCommand : Core::ICommand {};

// The character has died: takes it out of play and starts its death. A character gone meanwhile (a
// second death queued in the same frame) is passed over.
struct CharacterDeathCommand : Core::ICommand {
    Engine::Handle<CharacterCore> characterCore;
};

}  // namespace Orvane::Features::Character
