#pragma once

#include <string_view>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Location {

// {"x", "y", "z"}, each optional (0).
Engine::Vector3 ReadVector3(const Engine::AssetNode& node);
// The field when present, else zero.
Engine::Vector3 OptionalVector3(const Engine::AssetNode& node, std::string_view field);

}  // namespace Orvane::Features::Location
