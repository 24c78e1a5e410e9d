/*
 * Maintains the lookup that turns a collider struck by a ray or an overlap into the unit it
 * belongs to. OnAwake subscribes to the bins of enemies, characters and props and then enters the
 * units already in them; from then on the bin callbacks add and remove entries. The callbacks use
 * the map pointer without a check, so they rely on OnAwake having run, and Dispose unsubscribes
 * before it clears that pointer.
 */
#include "Features/Shooting/CollisionMap.h"

#include "Core/Context/GameContext.h"
#include "Engine/Physics/Physics.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/PlayableResources/ResourceCore.h"

namespace Orvane::Features::Shooting {

int32_t CollisionKey(const Engine::Collider& collider) {
    // The subtraction is done unsigned so that it wraps instead of overflowing: id 5 gives -5, and
    // the lowest 32-bit id gives itself. Distinct ids always give distinct keys.
    return static_cast<int32_t>(0u - static_cast<uint32_t>(collider.GetInstanceID()));
}

Character::UnitCore* FindUnit(const CollisionMap& map, const Engine::Collider* collider) {
    Character::UnitCore* unit = nullptr;
    // The null test must come first, because the key is read from the collider.
    if (collider == nullptr || !Core::TryGet(map, CollisionKey(*collider), unit))
        return nullptr;
    return unit;
}

void CollisionMapUpdateSystem::Add(Character::UnitCore& unitCore, CollisionMap& map) {
    if (unitCore.col != nullptr)
        Core::Add(map, CollisionKey(*unitCore.col), &unitCore);
}

void CollisionMapUpdateSystem::Remove(Character::UnitCore& unitCore, CollisionMap& map) {
    if (unitCore.col == nullptr)
        return;
    // Only the unit's own entry: another unit may hold the key by now.
    if (FindUnit(map, unitCore.col) == &unitCore)
        Core::Remove(map, CollisionKey(*unitCore.col));
}

void CollisionMapUpdateSystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    collisionMap = &ctx.GetKeyBin<Character::UnitCore*>();
    enemyBin = &ctx.GetBin<Enemies::EnemyCore*>();
    characters_ = &ctx.GetBin<Character::CharacterCore*>();
    props_ = &ctx.GetBin<PlayableResources::ResourceCore*>();
    // The class implements the same interface template for several element types, so the cast
    // names the base that this bin has to call.
    Core::SubOnAdd(*enemyBin, static_cast<Core::IOnBinAddElem<Enemies::EnemyCore*>*>(this));
    Core::SubOnRemove(*enemyBin, static_cast<Core::IOnBinRemoveElem<Enemies::EnemyCore*>*>(this));
    Core::SubOnAdd(*characters_, static_cast<Core::IOnBinAddElem<Character::CharacterCore*>*>(this));
    Core::SubOnRemove(*characters_, static_cast<Core::IOnBinRemoveElem<Character::CharacterCore*>*>(this));
    Core::SubOnAdd(*props_, static_cast<Core::IOnBinAddElem<PlayableResources::ResourceCore*>*>(this));
    // Units published before the map's system woke count too.
    for (Enemies::EnemyCore* enemy : *enemyBin)
        Add(*enemy, *collisionMap);
    for (Character::CharacterCore* character : *characters_)
        Add(*character, *collisionMap);
    for (PlayableResources::ResourceCore* prop : *props_)
        Add(*prop, *collisionMap);
}

void CollisionMapUpdateSystem::Dispose() {
    // The pointer doubles as the "awake" mark: a call before OnAwake, or a second call, ends here
    // and does not touch the bins.
    if (collisionMap == nullptr)
        return;
    Core::UnSubOnAdd(*enemyBin, static_cast<Core::IOnBinAddElem<Enemies::EnemyCore*>*>(this));
    Core::UnSubOnRemove(*enemyBin, static_cast<Core::IOnBinRemoveElem<Enemies::EnemyCore*>*>(this));
    Core::UnSubOnAdd(*characters_, static_cast<Core::IOnBinAddElem<Character::CharacterCore*>*>(this));
    Core::UnSubOnRemove(*characters_, static_cast<Core::IOnBinRemoveElem<Character::CharacterCore*>*>(this));
    Core::UnSubOnAdd(*props_, static_cast<Core::IOnBinAddElem<PlayableResources::ResourceCore*>*>(this));
    Core::Dispose(*collisionMap);
    collisionMap = nullptr;
}

void CollisionMapUpdateSystem::OnBinAddElem(Enemies::EnemyCore* const& elem) {
    Add(*elem, *collisionMap);
}
void CollisionMapUpdateSystem::OnBinRemoveElem(Enemies::EnemyCore* const& elem, int32_t) {
    Remove(*elem, *collisionMap);
}
void CollisionMapUpdateSystem::OnBinAddElem(Character::CharacterCore* const& elem) {
    Add(*elem, *collisionMap);
}
void CollisionMapUpdateSystem::OnBinRemoveElem(Character::CharacterCore* const& elem, int32_t) {
    Remove(*elem, *collisionMap);
}
void CollisionMapUpdateSystem::OnBinAddElem(PlayableResources::ResourceCore* const& elem) {
    Add(*elem, *collisionMap);
}

}  // namespace Orvane::Features::Shooting
