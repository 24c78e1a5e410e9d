/*
 * Projects each element's position through each rig's camera once a frame and hands the element
 * the result of a rectangle test on the screen point. OnAwake fetches both bins, so it has to run
 * before OnUpdate, which uses them unchecked.
 */
#include "Features/Camera/Private/OnScreenSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"

namespace Orvane::Camera {

// At width 1000, x has to lie between about 50 and 950, and the limits themselves count as
// outside.
bool InsideOnScreenBand(const Engine::Vector3& p, float width, float height) {
    return kOnScreenLow * width < p.x && p.x < kOnScreenHigh * width && kOnScreenLow * height < p.y &&
           p.y < kOnScreenHigh * height;
}

void OnScreenSubsystem::OnAwake(Core::GameContext& context) {
    elements_ = &context.GetBin<IOnScreen*>();
    cameras_ = &context.GetBin<CameraCore*>();
}

void OnScreenSubsystem::OnUpdate(const Core::UpdateVars&) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    for (int32_t c = 0; c < cameras_->elems.length; ++c) {
        const CameraCore* rig = cameras_->elems.data[c];
        // Without a usable rig no element is told anything this frame.
        if (rig == nullptr || rig->cam == nullptr)
            continue;
        for (int32_t i = 0; i < elements_->elems.length; ++i) {
            IOnScreen* element = elements_->elems.data[i];
            element->OnScreen(
                InsideOnScreenBand(rig->cam->WorldToScreenPoint(element->Position()), width, height));
        }
    }
}

void OnScreenSubsystem::Dispose() {
    if (elements_ != nullptr)
        Core::Dispose(*elements_);
}

}  // namespace Orvane::Camera
