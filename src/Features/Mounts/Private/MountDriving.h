#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::Mounts {

class MountCore;

// The rules of one ridden frame, apart from the scene so that they read (and test) as numbers.
namespace Driving {

// A held stick eases the speed a twentieth of the way to the top each frame; a released one brakes at
// twice the frame time, and stops the bike within the frame from half a second on.
float NextSpeed(float currentSpeed, float topSpeed, bool moving, float dt);
// The wheel's angle follows a quarter of the way to the wish, which is held to 40 degrees either side.
float NextSteering(float angle, float heading);
// The exhaust's pulse, 0..1: a triangle wave, twice as fast while the bike goes faster than 1.
float ExhaustPulse(float time, float currentSpeed);
// The signed angle in degrees from `from` to `to` about `axis`; 0 when either is zero.
float SignedAngle(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& axis);
// The unit vector of `v`, or zero when it is shorter than 1e-5.
Engine::Vector3 Direction(const Engine::Vector3& v);
// A saved position of exactly nothing: the bike was never left anywhere.
bool IsUnset(const Engine::Vector3& position);
// A run-into unit counts when it is not stunned, lives, is not the player, and the bike went faster
// than 1 unit per second.
bool Counts(const Character::UnitCore* target, float bikeSpeed);

}  // namespace Driving

// The bike's top speed and the damage of a run-into, as its model gives them.
float TopSpeed(Core::GameContext& ctx, const MountCore& bike);
double CollisionDamage(Core::GameContext& ctx, const MountCore& bike);

}  // namespace Orvane::Features::Mounts
