#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Features::SpatialHashing {

// Something with a place in the world that a spatial hash can file by cell.
class ISpatialHashElement {
public:
    virtual ~ISpatialHashElement() = default;
    // In world units; only x and z choose the cell.
    virtual Engine::Vector3 Position() const = 0;
};

}  // namespace Orvane::Features::SpatialHashing
