/*
 * Stores an image's fill amount, so that 1.3 becomes 1.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Orvane::Engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace Orvane::Engine
