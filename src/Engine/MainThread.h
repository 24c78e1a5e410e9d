#pragma once

namespace Orvane::Engine {

// True on the thread that started the program, where the frame driver runs.
bool IsMainThread() noexcept;

}  // namespace Orvane::Engine
