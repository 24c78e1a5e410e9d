#pragma once

#include <glm/vec4.hpp>

namespace Orvane::Engine {

// A linear RGBA colour (r, g, b, a), each component nominally in [0, 1]; the same vector type as the
// materials' colour properties, so a colour passes between them as it is.
using Color = glm::vec4;

}  // namespace Orvane::Engine
