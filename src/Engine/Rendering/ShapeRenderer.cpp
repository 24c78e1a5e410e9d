#include "Engine/Rendering/ShapeRenderer.h"

#include "Engine/Scene/EnabledComponents.h"

namespace Orvane::Engine {

const std::vector<ShapeRenderer*>& ShapeRenderer::Enabled() {
    return EnabledComponents<ShapeRenderer>::Current();
}

void ShapeRenderer::OnEnable() {
    EnabledComponents<ShapeRenderer>::Add(this);
}

void ShapeRenderer::OnDisable() {
    EnabledComponents<ShapeRenderer>::Remove(this);
}

}  // namespace Orvane::Engine
