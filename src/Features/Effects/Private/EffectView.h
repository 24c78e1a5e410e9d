#pragma once

#include "Core/Pools/BaseView.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace Orvane::Engine

namespace Orvane::Features::Effects {

// A pooled particle effect.
class EffectView : public Core::BaseView {
public:
    Engine::ParticleSystem* ps = nullptr;

    // Emits from the surface of the given mesh, so the effect takes a character's shape.
    void SetShapeType(Engine::SkinnedMeshRenderer* meshRenderer);
};

// One effect template and its warm-up, under its key.
class EffectViewData : public Core::StaticData<EffectView> {
public:
    static EffectViewData Read(const Engine::AssetNode& node) {
        EffectViewData data;
        static_cast<Core::StaticData<EffectView>&>(data) = Core::StaticData<EffectView>::Read(node);
        return data;
    }
};

// One keyed pool of effects per entry ("Glow" for special enemies).
class EffectsDataProvider final : public Core::StaticDataProvider<EffectView, EffectViewData> {};

}  // namespace Orvane::Features::Effects
