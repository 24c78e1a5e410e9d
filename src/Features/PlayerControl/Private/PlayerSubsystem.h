#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Features::Character {
class CharacterCore;
}
namespace Orvane::Features::Input {
struct InputData;
}
namespace Orvane::Features::UI {
class HpBarView;
}

namespace Orvane::Features::PlayerControl {

// Drives the player's character from the player's input once a frame: walks its agent (or towards a
// nearby enemy while the player has stopped steering in a fight), reloads and cools its weapon, plays
// its footsteps, regenerates its health, remembers where it stands for the save and starts its death.
// A character off the navigation mesh for too long is put back on the mesh's nearest point. Each
// character it sees published gets a navigation agent and a health bar.
class PlayerSubsystem final : public Core::Subsystem<>,
                              public Core::IAwake,
                              public Core::IUpdate,
                              public Core::IDisposable,
                              public Core::IOnBinAddElem<Character::CharacterCore*>,
                              public Core::IOnBinRemoveElem<Character::CharacterCore*> {
public:
    // Beyond this the character does not walk at an enemy by itself.
    static constexpr float AutoApproachReach = 15.0f;
    // An enemy this near always draws the character.
    static constexpr float Closeness = 3.0f;
    // A hit keeps the character fighting this long; the player counts as idle after as long.
    static constexpr double FightMemory = 3.0;
    static constexpr double IdleInputTime = 3.0;
    // After the enemy it walked at has died, the character waits this long before the next.
    static constexpr double RetargetPause = 0.6;
    static constexpr float DirectionEpsilon = 1e-5f;
    // Seconds off the mesh before the character is put back on it.
    static constexpr float UnstuckTime = 3.0f;
    // How far the mesh's nearest point is looked for, widening step by step.
    static constexpr float UnstuckReaches[] = {5.0f, 50.0f, 500.0f};

    Core::Bin<Input::InputData>* inputs = nullptr;
    Core::Bin<Character::CharacterCore*>* characters = nullptr;
    std::array<bool, 2> footstepTriggered{};
    int32_t previousLoopCount = 0;
    // Where `move` walks the character (x, z): the movement stick points there each frame until it is.
    std::optional<Engine::Vector2> walkTarget;
    static constexpr float WalkArrival = 0.3f;
    // A walk that has come no nearer for this long (against a wall, off the ground) is given up.
    static constexpr double WalkPatience = 2.0;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
    void OnBinAddElem(Character::CharacterCore* const& character) override;
    void OnBinRemoveElem(Character::CharacterCore* const& character, int32_t idx) override;

    // Walks the character to (x, z) from the next frame on, in place of any walk still going.
    void StartWalk(Engine::Vector2 target) {
        walkTarget = target;
        started_ = false;
    }
    // The frame's work for one character and its input record.
    void Step(Input::InputData& input, Character::CharacterCore& character, const Core::UpdateVars& vars);

private:
    void Walk();
    float walkNearest_ = 0.0f;
    double walkProgressTime_ = 0.0;
    bool started_ = false;
    void Footsteps(Character::CharacterCore& character);
    void Unstuck(Character::CharacterCore& character, float dt);
};

// Counts how long each character has stood still; the aim reads it.
class UnitStandByTimerSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::Bin<Character::CharacterCore*>* characters = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::PlayerControl
