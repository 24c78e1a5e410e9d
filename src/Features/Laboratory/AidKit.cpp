/*
 * Runs the queued heal over the characters currently in the bin.
 */
#include "Features/Laboratory/AidKit.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Character/CharacterCore.h"

namespace Orvane::Features::Laboratory {

void AidKitCommandRunner::Run(AidKitCommand, Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    for (int32_t i = 0; i < characters.elems.length; ++i) {
        Character::CharacterCore& character = *characters.elems.data[i];
        const double maximum = character.MaxHealth();
        // The cap keeps health within the maximum: with a maximum of 100, 50 becomes about 70, and
        // 90 becomes 100.
        character.Health(std::min(maximum, character.Health() + static_cast<double>(0.2f) * maximum));
    }
}

}  // namespace Orvane::Features::Laboratory
