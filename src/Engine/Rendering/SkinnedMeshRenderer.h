#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

// Draws a character's mesh as its bones bend it. Headless, it only stands where a renderer is named:
// an effect can emit from its surface.
class SkinnedMeshRenderer final : public Component {};

}  // namespace Orvane::Engine
