#pragma once

#include "Features/Character/UnitCore.h"

namespace Orvane::Features::Enemies {

// An enemy made by a spawner; training dummies are enemies too. Its health is its own, not saved.
class EnemyCore final : public Character::UnitCore {
public:
    double damage = 0.0;
    double health = 0.0;
    bool isBoss = false;

    double Damage() const override { return damage; }
    double Health() const override { return health; }
    void Health(double value) override { health = value; }
    bool IsBoss() const override { return isBoss; }

protected:
    bool RemovesBarOnDeath() const override { return true; }
};

}  // namespace Orvane::Features::Enemies
