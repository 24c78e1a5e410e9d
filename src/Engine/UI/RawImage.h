#pragma once

#include "Engine/UI/Graphic.h"

namespace Orvane::Engine {

class RenderTexture;

// Shows a render texture over its rectangle (nothing while it has none); the texture belongs to
// whoever made it and must outlive the image's use of it.
class RawImage final : public Graphic {
public:
    RenderTexture* texture = nullptr;
};

}  // namespace Orvane::Engine
