/*
 * Finds, for each player character, the mean position of the live enemies near it and stores it as
 * groupedTarget when the weapon could catch at least one of them. OnStart must run first, since
 * the update reads the bins it stores. The scratch list neighbours_ is empty again after each
 * pass.
 */
#include "Features/Shooting/Private/GroupedTargetSystem.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/GameContext.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Shooting/Private/ShotMath.h"

namespace Orvane::Features::Shooting {

namespace {
// Multiplies the squared range, so the radius grows by about 1.22: a range of 10 gathers enemies
// up to about 12.2 away.
constexpr double NeighbourRangeFactor = 1.5;

}  // namespace

// Takes a tenth off the half spread, but gives no less than 9 degrees: a spread of 40 gives 18, a
// spread of 10 gives 9.
float GroupedTargetSystem::HalfConeAngle(double spread) {
    const auto half = static_cast<float>(spread / 2.0);
    if (half < 10.0f)
        return 9.0f;
    return std::min(half, 360.0f) * 0.9f;
}

void GroupedTargetSystem::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
    playerBin = &ctx.GetBin<Character::CharacterCore*>();
    enemies = &ctx.GetBin<Enemies::EnemyCore*>();
    neighbours_.reserve(16);
}

void GroupedTargetSystem::OnUpdate(const Core::UpdateVars&) {
    for (Character::CharacterCore* character : *playerBin)
        Update(*character);
}

void GroupedTargetSystem::Update(Character::CharacterCore& character) {
    character.groupedTarget.reset();
    const double range = character.AttackRange();
    const Engine::Vector3 from = character.Position();
    Engine::Vector3 sum{0.0f};
    for (Enemies::EnemyCore* enemy : *enemies) {
        if (!(enemy->Health() > 0.0))
            continue;
        const Engine::Vector3 position = enemy->Position();
        const float dx = position.x - from.x;
        const float dz = position.z - from.z;
        if (dx * dx + dz * dz > NeighbourRangeFactor * range * range)
            continue;
        neighbours_.push_back(enemy);
        sum += position;
    }
    if (neighbours_.empty())
        return;
    const Engine::Vector3 centroid = sum / static_cast<float>(neighbours_.size());
    const Engine::Vector3 toCentroid = centroid - from;
    const float halfCone = HalfConeAngle(character.Spread());
    const bool missile = character.Weapon.missile;
    const float radius = character.MissileDamageRadius();
    for (Enemies::EnemyCore* neighbour : neighbours_) {
        const Engine::Vector3 position = neighbour->Position();
        // One match is enough, and the aim point stays the mean of the group.
        const bool qualifies = missile ? glm::dot(position - centroid, position - centroid) < radius * radius
                                       : AngleDegrees(toCentroid, position - from) <= halfCone;
        if (qualifies) {
            character.groupedTarget = centroid;
            break;
        }
    }
    neighbours_.clear();
}

}  // namespace Orvane::Features::Shooting
