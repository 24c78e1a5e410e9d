#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Game/StatusEffectsContainer.h"
#include "Game/UnitAttack.h"

namespace Orvane::Features::Character {
class CharacterCore;
class UnitCore;
}  // namespace Orvane::Features::Character
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::StatusEffects {

// Publishes the effects in the key bin of StatusEffectStaticData. Designer data: {"data": [effect, ...]}.
class StatusEffectStaticProvider final : public Core::StaticDataProvider<StatusEffectStaticData> {};

// Puts an effect on a unit, if it lands (chance, immunities, the target's own rules).
struct ApplyStatusEffectCommand : Core::ICommand {
    Character::StatusEffectApplyData applyData;
    Engine::Handle<Character::UnitCore> target;
    Engine::Handle<Character::UnitCore> source;
    float additionalPushForce = 0.0f;
    Engine::Vector3 applyDirection{0.0f};
};

// Takes an effect off a unit; nothing when the unit no longer has it.
struct DispelStatusEffectCommand : Core::ICommand {
    std::string statusEffectKey;
    Engine::Handle<Character::UnitCore> target;
};

// The effect models of one game, shared by all units; a dispelled model waits here for the next effect.
struct StatusEffectModelPool {
    std::vector<std::unique_ptr<StatusEffectModel>> free;

    std::unique_ptr<StatusEffectModel> Get();
    void Reclaim(std::unique_ptr<StatusEffectModel> model);
    // The current game's pool.
    static StatusEffectModelPool& Current();
};

class ApplyStatusEffectSubsystem final : public Core::CommandRunnerSubsystem<ApplyStatusEffectCommand> {
public:
    static constexpr float StunRecoverDuration = 1.0f;
    static constexpr float IgnoreStunDuration = 2.0f;

    void Run(ApplyStatusEffectCommand command, Core::GameContext& ctx) override;
};

class DispelStatusEffectSystem final : public Core::CommandRunnerSubsystem<DispelStatusEffectCommand> {
public:
    void Run(DispelStatusEffectCommand command, Core::GameContext& ctx) override;
};

// Counts the timed effects of every enemy, then of every character, down by the frame time and queues
// the dispel of each that ran out. A unit's stun immunity counts down only in frames in which it holds
// no timed effect at all.
class StatusEffectDurationSubsystem final : public Core::Subsystem<>,
                                            public Core::IAwake,
                                            public Core::IUpdate {
public:
    Core::Bin<Enemies::EnemyCore*>* enemies = nullptr;
    Core::Bin<Character::CharacterCore*>* characters = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    void Count(Character::UnitCore& unit, float dt);
};

}  // namespace Orvane::Features::StatusEffects
