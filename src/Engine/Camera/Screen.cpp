/*
 * Reads and writes the screen's size and safe area in the ScreenState that Runtime::Slot hands
 * out, keeping no copy here.
 */
#include "Engine/Camera/Screen.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

int32_t Screen::width() {
    return Runtime::Slot<ScreenState>().width;
}
int32_t Screen::height() {
    return Runtime::Slot<ScreenState>().height;
}
void Screen::SetSize(int32_t width, int32_t height) {
    auto& screen = Runtime::Slot<ScreenState>();
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}
Rect Screen::safeArea() {
    const auto& screen = Runtime::Slot<ScreenState>();
    // Until SetSafeArea is called the area is derived from the current size and so follows
    // SetSize; after that the stored rectangle is returned as it was set, whatever the size
    // becomes.
    if (!screen.hasSafeArea)
        return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight};
}
void Screen::SetSafeArea(const Rect& area) {
    auto& screen = Runtime::Slot<ScreenState>();
    screen.hasSafeArea = true;
    screen.safeX = area.x;
    screen.safeY = area.y;
    screen.safeWidth = area.width;
    screen.safeHeight = area.height;
}

}  // namespace Orvane::Engine
