#pragma once

namespace Orvane::Game {

// The hidden A/B test window, opened from the secret tap areas of windows that do not own it.
inline constexpr const char* ABWindowKey = "ABView";

}  // namespace Orvane::Game
