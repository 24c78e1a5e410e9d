/*
 * Keeps one player marker tied to the first character in the character bin. OnUpdate compares that
 * character with the one held by the element and issues create or remove commands, with shown_
 * remembering which was issued last.
 */
#include "Features/Minimap/Private/CharacterMapElement.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Minimap/Private/MapElementCommands.h"

namespace Orvane::Features::Minimap {

Engine::Vector3 CharacterMapElement::Position() const {
    const Character::CharacterCore* core = character.Get();
    return core != nullptr ? core->Position() : Engine::Vector3{0.0f};
}

Engine::Quaternion CharacterMapElement::Rotation() const {
    Character::CharacterCore* core = character.Get();
    return core != nullptr ? core->Transform().rotation() : Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f};
}

void CharacterMapElementSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    characters = &ctx.GetBin<Character::CharacterCore*>();
    views = &ctx.GetBin<MinimapView*>();
    elements = &ctx.GetBin<IMapElement*>();
}

void CharacterMapElementSubsystem::OnUpdate(const Core::UpdateVars&) {
    Character::CharacterCore* current = characters->elems.length > 0 ? characters->elems.data[0] : nullptr;
    // One element serves successive characters and keeps its hash, so their markers share one key.
    // The old marker has to be gone before another is added, hence the return between the two
    // steps.
    if (shown_ && element.character.Get() != current) {
        // The marker goes back to its pool first; the next character's comes the frame after.
        Core::Execute(*gameContext, RemoveMapElementCommand{{}, &element});
        shown_ = false;
        return;
    }
    // Waiting for a view matters because the create command throws without one.
    if (!shown_ && current != nullptr && views->elems.length > 0) {
        element.character = current;
        CreateMapElementCommand command;
        command.mapElement = &element;
        command.pictogramType = PictogramType::Player;
        Core::Execute(*gameContext, command);
        // Set when the command is issued, so that the next frame does not ask for a second marker.
        shown_ = true;
    }
}

void CharacterMapElementSubsystem::Dispose() {
    // The element is a member of this subsystem, so the bin must not keep its address after the
    // subsystem is gone.
    if (elements != nullptr)
        Core::Remove(*elements, static_cast<IMapElement*>(&element));
}

}  // namespace Orvane::Features::Minimap
