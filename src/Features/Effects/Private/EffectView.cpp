/*
 * Points the particle system's shape at a skinned mesh renderer, and does nothing for a view that
 * has no particle system.
 */
#include "Features/Effects/Private/EffectView.h"

#include "Engine/Rendering/ParticleSystem.h"

namespace Orvane::Features::Effects {

void EffectView::SetShapeType(Engine::SkinnedMeshRenderer* meshRenderer) {
    if (ps == nullptr)
        return;
    ps->shape.shapeType = Engine::ParticleSystemShapeType::SkinnedMeshRenderer;
    ps->shape.skinnedMeshRenderer = meshRenderer;
}

}  // namespace Orvane::Features::Effects
