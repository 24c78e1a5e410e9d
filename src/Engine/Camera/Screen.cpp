#include "Engine/Camera/Screen.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"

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

}  // namespace Orvane::Engine
