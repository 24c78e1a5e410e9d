/*
 * Keeps the list of enabled shape renderers in step with the enable and disable hooks, and builds
 * child objects that each show one shape.
 */
#include "Engine/Rendering/ShapeRenderer.h"

#include <utility>

#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

const std::vector<ShapeRenderer*>& ShapeRenderer::Enabled() {
    return EnabledComponents<ShapeRenderer>::Current();
}

ShapeRenderer& ShapeRenderer::CreatePart(GameObject& parent, std::string name, Shape shape,
                                         const Vector3& localPosition, const Vector3& size,
                                         const Color& color) {
    GameObject* part = GameObject::Create(std::move(name), &parent.transform());
    part->transform().SetLocalPosition(localPosition);
    auto* look = part->AddComponent<ShapeRenderer>();
    // AddComponent returns with the default look, a white unit box; the real one is set
    // afterwards, so code run by OnEnable would still see the defaults.
    look->shape = shape;
    look->size = size;
    look->color = color;
    return *look;
}

void ShapeRenderer::OnEnable() {
    EnabledComponents<ShapeRenderer>::Add(this);
}

void ShapeRenderer::OnDisable() {
    EnabledComponents<ShapeRenderer>::Remove(this);
}

}  // namespace Orvane::Engine
