#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {
class Transform;
}
namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class AiUnitCore;
class CharacterCore;
class UnitCore;
}  // namespace Orvane::Features::Character

namespace Orvane::Features::AiBehaviour {

// Squared distance from home within which a unit may start a fight or rest.
inline constexpr float HomeRadiusSqr = 250.0f;

// Squared distance on the ground (x and z).
inline float HorizontalSqr(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Turns the unit's body toward `target` by `blend` of the way: on the ground plane when `horizontal`.
void TurnToward(Character::UnitCore& unit, const Engine::Vector3& target, float blend, bool horizontal);
// The unit's body's forward.
Engine::Vector3 BodyForward(const Character::UnitCore& unit);
// Degrees between two directions; 0 when either has no length.
float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b);

// The first player character, or nullptr while there is none (dead, in a car).
Character::CharacterCore* FirstPlayer(Core::GameContext& ctx);

// Whether the unit is stunned: a stun on it or still recovering from one.
bool IsStunned(Character::UnitCore& unit);
bool HasStun(Character::UnitCore& unit);

// Works a path to `target` out and follows it; false without one.
bool PathTo(Character::AiUnitCore& unit, const Engine::Vector3& target);
// The agent's remaining distance is within its stopping distance.
bool Arrived(Character::AiUnitCore& unit);
// Sets the body's "running" flag.
void SetRunning(Character::UnitCore& unit, bool running);

// The potential-field points of the unit: 0 its position, 1..15 on the circle of `radius`.
void FillPoints(Character::AiUnitCore& unit, float radius);

}  // namespace Orvane::Features::AiBehaviour
