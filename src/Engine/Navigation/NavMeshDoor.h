#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

// Holds door `door` of the current mesh (NavMeshSources::doors) shut while it is enabled and its object
// active, and opens it while not: the object that blocks the way is the door.
class NavMeshDoor final : public Component {
public:
    int32_t door = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Engine
