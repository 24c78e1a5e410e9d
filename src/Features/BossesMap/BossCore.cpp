/*
 * Reads position and rotation from the figure's transform on each call, so neither can go stale.
 */
#include "Features/BossesMap/BossCore.h"

#include "Engine/Scene/Transform.h"

namespace Orvane::Features::BossesMap {

Engine::Vector3 BossCore::Position() const {
    return transform().position();
}

Engine::Quaternion BossCore::Rotation() const {
    return transform().rotation();
}

}  // namespace Orvane::Features::BossesMap
