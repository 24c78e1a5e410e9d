#pragma once

#include <optional>
#include <string_view>

#include "Engine/UI/Color.h"

namespace Orvane::Engine {

// "#RRGGBB" (opaque) or "#RRGGBBAA", hexadecimal digits of either case; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace Orvane::Engine
