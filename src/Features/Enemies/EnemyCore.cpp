/*
 * Answers with the rotation of the root transform, or of the enemy's own transform while no root
 * is set.
 */
#include "Features/Enemies/EnemyCore.h"

#include "Engine/Scene/Transform.h"

namespace Orvane::Features::Enemies {

Engine::Quaternion EnemyCore::Rotation() const {
    const Engine::Transform* at = root != nullptr ? root : &transform();
    return at->rotation();
}

}  // namespace Orvane::Features::Enemies
