#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"

namespace Orvane::Features::Minimap {

// Anything shown on the minimap.
class IMapElement {
public:
    virtual ~IMapElement() = default;
    virtual bool IsPlayer() const = 0;
    // World position and rotation.
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;

    // The element's 32-bit object hash, given on first request from the game's own counter (1, 2, ...):
    // unique among the elements of one game, so two elements never share a marker.
    int32_t MapHash() const;

private:
    mutable int32_t hash_ = 0;
};

// The key of the element's marker in the keyed marker bin: the negated object hash.
int32_t MarkerKey(const IMapElement& element);

}  // namespace Orvane::Features::Minimap
