#pragma once

// The window kit lives in Game::UI, below the features. The features name it UI::, as they name their
// own windows in Features::UI, so that one name reaches both.
namespace Orvane::Game::UI {}

namespace Orvane::Features::UI {
using namespace Game::UI;
}  // namespace Orvane::Features::UI
