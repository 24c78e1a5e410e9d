#pragma once

#include <cstdint>

namespace Orvane::Engine {

// The size of the game's screen in pixels. Headless runs keep the default; the window sets its own.
struct ScreenState {
    int32_t width = 1920;
    int32_t height = 1080;
};

namespace Screen {
int32_t width();
int32_t height();
// Sizes below one pixel are taken as one, so aspect ratios stay finite.
void SetSize(int32_t width, int32_t height);
}  // namespace Screen

}  // namespace Orvane::Engine
