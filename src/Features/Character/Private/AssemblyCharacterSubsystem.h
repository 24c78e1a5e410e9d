#pragma once

#include <string_view>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/CharacterCommands.h"

namespace Orvane::Features::Character {

class CharacterCore;

// The name of the character's scene object.
inline constexpr std::string_view CharacterObjectName = "Character";

// What both character runners share: the one character they keep in the world, published in the plain
// bin of CharacterCore and in the camera-target bin; a new one takes the place of the old.
class CharacterRunner : public Core::CommandRunnerSubsystem<AssemblyCharacterCommand> {
public:
    // The character now in the world, or null.
    CharacterCore* Current() const;
    // Takes the character out of the bins and the world.
    void Dispose() override;

protected:
    // Creates the character at `position` with the player's stats and publishes it.
    CharacterCore& Assemble(Core::GameContext& ctx, const Engine::Vector3& position);

private:
    Engine::Handle<Engine::GameObject> object_;
};

// Assembles the character at the saved last position (the world origin when none was saved), restores
// its health and clears the saved death flag and, outside a run, the saved in-run flag.
class AssemblyCharacterSubsystem final : public CharacterRunner {
public:
    void Run(AssemblyCharacterCommand command, Core::GameContext& ctx) override;
};

// Puts the character back at its saved last position (the world origin when none was saved).
class ReviveCharacterSubsystem final : public CharacterRunner {
public:
    void Run(AssemblyCharacterCommand command, Core::GameContext& ctx) override;
};

// Replaces the character's body with the body of the current skin.
class UpdateCharacterViewSubsystem final : public Core::CommandRunnerSubsystem<UpdateCharacterViewCommand> {
public:
    // The body's look: a figure as tall as a person.
    static constexpr float BodyHeight = 1.8f;
    // The radius of the character's body that zones notice.
    static constexpr float ZoneRadius = 0.4f;

    void Run(UpdateCharacterViewCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Character
