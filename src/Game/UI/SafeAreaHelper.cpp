/*
 * Compares the screen's safe area with the last one each frame and turns a changed one into
 * anchors.
 */
#include "Game/UI/SafeAreaHelper.h"

#include "Engine/Camera/Screen.h"

namespace Orvane::Game::UI {

void SafeAreaHelper::LateUpdate() {
    const Engine::Rect area = Engine::Screen::safeArea();
    if (area == lastSafeArea)
        return;
    // Stored even while `rectLayout` is null, so `Refresh` can apply it once one is set.
    lastSafeArea = area;
    ApplySafeArea(area);
}

void SafeAreaHelper::Refresh() {
    ApplySafeArea(lastSafeArea);
}

void SafeAreaHelper::ApplySafeArea(const Engine::Rect& area) {
    if (rectLayout == nullptr)
        return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Anchors are fractions of the parent: on a screen 2000 wide, an area from 100 with width 1800
    // gives 0.05 and 0.95.
    rectLayout->SetAnchorMin({area.x / width, area.y / height});
    rectLayout->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace Orvane::Game::UI
