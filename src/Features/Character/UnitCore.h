#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Character {

// What every unit shares that the world bars read: the damage taken since a reader last cleared it.
class UnitCore : public Engine::Component {
public:
    double LastAttackDamage = 0.0;
};

}  // namespace Orvane::Features::Character
