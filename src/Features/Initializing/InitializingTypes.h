#pragma once

namespace Orvane::Features::Initializing {

// Names the game's initializer for designer data.
void RegisterTypes();

}  // namespace Orvane::Features::Initializing
