#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::BossesMap {

class BossMapModel;

// A boss's figure in the city. Other features find it by the boss's position in the map's list: the
// context's key bin of BossCore holds the figures under that plain position (not a string hash), for the
// camera tours that point at a boss.
class BossCore final : public Engine::Component {
public:
    // The boss of the same position, while the map has one.
    BossMapModel* model = nullptr;

    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;
    bool IsPlayer() const { return false; }
};

}  // namespace Orvane::Features::BossesMap
