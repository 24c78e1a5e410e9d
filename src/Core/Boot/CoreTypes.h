#pragma once

namespace Orvane::Core {

// Names the framework's own types for designer data (the game initializer, the scene data module,
// the process queue). Safe to call more than once.
void RegisterCoreTypes();

}  // namespace Orvane::Core
