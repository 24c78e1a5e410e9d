#pragma once

#include "Features/Character/UnitCore.h"

namespace Orvane::Features::Enemies {

// An enemy made by a spawner; training dummies are enemies too.
class EnemyCore final : public Character::UnitCore {};

}  // namespace Orvane::Features::Enemies
