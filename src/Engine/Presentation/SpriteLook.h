#pragma once

#include <string>
#include <string_view>

#include "Engine/UI/Color.h"

namespace Orvane::Engine::Presentation {

// What stands in for a sprite that has no picture yet: up to two capitals from the words of the key's
// last part ("UI/Icons/GoldCoin" gives "GC", "lock" gives "L"), on a colour of its own that stays the
// same from run to run, so that a missing picture is told apart at a glance.
std::string SpriteInitials(std::string_view key);
Color PlaceholderColor(std::string_view key);

}  // namespace Orvane::Engine::Presentation
