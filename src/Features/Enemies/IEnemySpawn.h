#pragma once

#include <cstdint>
#include <vector>

namespace Orvane::Core {
template <class T>
class Var;
}
namespace Orvane::Features::GameResources {
class ResourceData;
}

namespace Orvane::Features::Enemies {

class EnemyCore;
enum class Difficulty : int32_t;

// What the enemies of one spawn share and how they report back to it: how many it keeps, whether and
// for how long they hunt, and what one of them is worth. Spawners, mission stages and the bosses map
// implement it.
class IEnemySpawn {
public:
    virtual ~IEnemySpawn() = default;
    virtual int32_t Amount() const = 0;
    virtual bool Aggressive() const = 0;
    virtual void Aggressive(bool value) = 0;
    virtual float AggressionTime() const = 0;
    virtual void AggressionTime(float seconds) = 0;
    // An enemy of the spawn entered the world.
    virtual void Track(EnemyCore&) {}
    // An enemy of the spawn left the world (killed or cleared away).
    virtual void RemoveUnit(EnemyCore&) {}
    // The money a kill is worth before the player's drop bonus.
    virtual double GetMoney() const { return 0.0; }
    // What a kill drops; nullptr for nothing.
    virtual const std::vector<GameResources::ResourceData>* GetDrops() const { return nullptr; }
    // How hard the spawn is rated; nullptr for unrated.
    virtual const Core::Var<Difficulty>* DifficultyVar() const { return nullptr; }
};

}  // namespace Orvane::Features::Enemies
