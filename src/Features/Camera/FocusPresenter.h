#pragma once

#include <string_view>

#include "Engine/Scene/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Features/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Camera {

// The small window of a camera tour: a title over the place the camera looks at and the button that
// sends the camera back. It shows nothing (Inactive) until the camera has arrived.
class FocusPresenter final : public Features::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Focus";
    static constexpr const char* WindowTemplate = "UI/Focus";

    Engine::Handle<Engine::Button> action;
    // Set by a camera tour before it opens the window: the band then waits for the camera to arrive.
    // Opened otherwise (from the console), the band shows at once and its button closes the window.
    bool onTour = false;

    void Bind(Core::GameContext& context, Features::UI::UIView& root) override;
    // The title as given (callers pass a phrase already looked up, or a plain text).
    void SetActive(std::string_view title);
};

// "Focus": a band near the top with the Title text and the ItemAction button; the band shows in
// Default and hides in Inactive.
void BuildFocusWindow(Engine::GameObject& root);

}  // namespace Orvane::Camera
