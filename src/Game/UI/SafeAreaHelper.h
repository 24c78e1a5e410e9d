#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Game::UI {

// Keeps a rectangle inside the screen's safe area: after each frame's updates, a safe area that moved
// (a turned device, the first frame) re-anchors the rectangle to it.
class SafeAreaHelper final : public Engine::Component {
public:
    Engine::RectTransform* rectLayout = nullptr;
    // The safe area last applied, in screen pixels.
    Engine::Rect lastSafeArea;

    // Applies the stored area again.
    void Refresh();

protected:
    void LateUpdate() override;

private:
    void ApplySafeArea(const Engine::Rect& area);
};

}  // namespace Orvane::Game::UI
