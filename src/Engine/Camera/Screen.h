#pragma once

#include <cstdint>

namespace Orvane::Engine {

struct Rect;

// The size of the game's screen in pixels. Headless runs keep the default; the window sets its own.
struct ScreenState {
    int32_t width = 1920;
    int32_t height = 1080;
    // The part of the screen free of notches and rounded corners, in pixels; unset, the whole screen.
    bool hasSafeArea = false;
    float safeX = 0.0f;
    float safeY = 0.0f;
    float safeWidth = 0.0f;
    float safeHeight = 0.0f;
};

namespace Screen {
int32_t width();
int32_t height();
// Sizes below one pixel are taken as one, so aspect ratios stay finite.
void SetSize(int32_t width, int32_t height);
Rect safeArea();
void SetSafeArea(const Rect& area);
}  // namespace Screen

}  // namespace Orvane::Engine
