#pragma once

#include <cstdint>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/BaseBin.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/KeyBin.h"

namespace Orvane::Engine {
class Collider;
}
namespace Orvane::Features::Character {
class UnitCore;
class CharacterCore;
}  // namespace Orvane::Features::Character
namespace Orvane::Features::PlayableResources {
class ResourceCore;
}
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::Shooting {

// Hits land on colliders; damage goes to units. The game's KeyBin<UnitCore*> maps each unit's own
// collider (`col`) to the unit, under CollisionKey of that collider.
using CollisionMap = Core::KeyBin<Character::UnitCore*>;

// The negated instance id, wrapping like the engine's 32-bit ids.
int32_t CollisionKey(const Engine::Collider& collider);
// The unit whose own collider `collider` is; nullptr for any other collider.
Character::UnitCore* FindUnit(const CollisionMap& map, const Engine::Collider* collider);

// Keeps the map in step with the enemies, the player's characters and the destructible props. Props
// are never taken out: a broken prop keeps its entry (its collider is off, so nothing hits it).
class CollisionMapUpdateSystem final : public Core::Subsystem<>,
                                       public Core::IAwake,
                                       public Core::IDisposable,
                                       public Core::IOnBinAddElem<Enemies::EnemyCore*>,
                                       public Core::IOnBinRemoveElem<Enemies::EnemyCore*>,
                                       public Core::IOnBinAddElem<Character::CharacterCore*>,
                                       public Core::IOnBinRemoveElem<Character::CharacterCore*>,
                                       public Core::IOnBinAddElem<PlayableResources::ResourceCore*> {
public:
    CollisionMap* collisionMap = nullptr;
    Core::Bin<Enemies::EnemyCore*>* enemyBin = nullptr;

    // A unit without a collider gets no entry; a key already taken keeps its unit.
    static void Add(Character::UnitCore& unitCore, CollisionMap& map);
    static void Remove(Character::UnitCore& unitCore, CollisionMap& map);

    void OnAwake(Core::GameContext& ctx) override;
    void Dispose() override;

    void OnBinAddElem(Enemies::EnemyCore* const& elem) override;
    void OnBinRemoveElem(Enemies::EnemyCore* const& elem, int32_t idx) override;
    void OnBinAddElem(Character::CharacterCore* const& elem) override;
    void OnBinRemoveElem(Character::CharacterCore* const& elem, int32_t idx) override;
    void OnBinAddElem(PlayableResources::ResourceCore* const& elem) override;

private:
    Core::Bin<Character::CharacterCore*>* characters_ = nullptr;
    Core::Bin<PlayableResources::ResourceCore*>* props_ = nullptr;
};

}  // namespace Orvane::Features::Shooting
