#pragma once

#include <string>

#include "Engine/Math/Vector.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::Enemies {

// Where a spawner stands on the minimap: one per spawner, in the key bin of EnemySpawnCore under the
// hash of its key.
class EnemySpawnCore final : public Minimap::IMapElement {
public:
    std::string Key;
    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The minimap holds its marker (it may be hidden).
    bool marked = false;

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return rotation; }
};

}  // namespace Orvane::Features::Enemies
