#pragma once

#include <cstdint>

namespace Orvane::Features::Enemies {

// What the enemies of one spawn share: how many it keeps and whether, and for how long, they hunt.
class IEnemySpawn {
public:
    virtual ~IEnemySpawn() = default;
    virtual int32_t Amount() const = 0;
    virtual bool Aggressive() const = 0;
    virtual void Aggressive(bool value) = 0;
    virtual float AggressionTime() const = 0;
    virtual void AggressionTime(float seconds) = 0;
};

}  // namespace Orvane::Features::Enemies
