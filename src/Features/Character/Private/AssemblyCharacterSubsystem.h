#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/CharacterCommands.h"

namespace Orvane::Engine {
class AnimationClip;
class Animator;
}  // namespace Orvane::Engine
namespace Orvane::Features::Inventory {
struct SkinModel;
}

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

// Assembles the character at the saved last position (the location's initial spawn point when none was
// saved, the nearest open spawn point after a death), restores its health and clears
// the saved death flag and, outside a run, the saved in-run flag.
class AssemblyCharacterSubsystem final : public CharacterRunner {
public:
    // What the player's hits collide with.
    static constexpr int32_t PlayerHitMask = 4097;

    void Run(AssemblyCharacterCommand command, Core::GameContext& ctx) override;
    // The open spawn point nearest to where the character died, on the ground; that very place when no
    // point is open.
    static Engine::Vector3 GetClosestSpawnPosition(Core::GameContext& ctx,
                                                   const Engine::Vector3& lastPosition);
};

// Puts the character back at its saved last position (the initial spawn point when none was saved).
class ReviveCharacterSubsystem final : public CharacterRunner {
public:
    void Run(AssemblyCharacterCommand command, Core::GameContext& ctx) override;
};

// The first clip of the animator's controller named `stateName`.
bool GetCurrentAnimationClip(const Engine::Animator& animator, std::string_view stateName,
                             const Engine::AnimationClip*& clip);

// Replaces the character's body with a pooled body of the worn skin, in the skin's colours; a weapon in
// its hands moves to the new body.
class UpdateCharacterViewSubsystem final : public Core::CommandRunnerSubsystem<UpdateCharacterViewCommand> {
public:
    // The body's look: a figure as tall as a person.
    static constexpr float BodyHeight = 1.8f;
    // The radius of the character's body that zones notice.
    static constexpr float ZoneRadius = 0.4f;

    void Run(UpdateCharacterViewCommand command, Core::GameContext& ctx) override;

private:
    static const Inventory::SkinModel* WornSkin(Core::GameContext& ctx);
};

// Gives the character the view and the numbers of the weapon in the player's weapon slot, or bare hands.
class UpdateCharacterWeaponSubsystem final
    : public Core::CommandRunnerSubsystem<UpdateCharacterWeaponCommand> {
public:
    void Run(UpdateCharacterWeaponCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Character
