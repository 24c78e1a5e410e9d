#pragma once

#include "Core/Boot/SceneProvider.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Features::UI {

// The camera that draws the interface canvases, published in the context's bin when its scene starts.
class UICameraProvider final : public Core::SceneProvider<UICameraProvider> {
public:
    Engine::Camera* cam = nullptr;

    UICameraProvider* GetData() override { return this; }
};

}  // namespace Orvane::Features::UI
