#pragma once

#include "Core/Boot/SceneProvider.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Game::UI {

// The camera that draws the interface canvases, published in the context's bin when its scene starts.
class UICameraProvider final : public Core::SceneProvider<UICameraProvider> {
public:
    Engine::Camera* cam = nullptr;

    UICameraProvider* GetData() override { return this; }
};

}  // namespace Orvane::Game::UI
