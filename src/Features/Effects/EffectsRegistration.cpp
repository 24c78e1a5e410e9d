/*
 * Registers the effects' data provider and one built-in template, a looping particle glow whose
 * settings are written in code.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Effects/Private/EffectView.h"

namespace Orvane::Features::Effects {

namespace {
// A warm shimmer that keeps rising from whatever body it is shaped to.
void BuildGlow(Engine::GameObject& root) {
    auto* view = root.AddComponent<EffectView>();
    auto* ps = root.AddComponent<Engine::ParticleSystem>();
    ps->loop = true;
    ps->playOnAwake = true;
    // At 20 particles a second, each living 0.8 s, about 16 are alive at once.
    ps->emission.rateOverTime = 20.0f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 0.6f;
    ps->startSize = 0.15f;
    ps->startColor = Engine::Color{1.0f, 0.85f, 0.3f, 0.8f};
    // The view and its particle system sit on the same object, so this pointer needs no separate
    // owner.
    view->ps = ps;
}
}  // namespace

void RegisterEffects() {
    Core::TypeRegistry<Core::DataProvider>::Register<EffectsDataProvider>();
    Engine::Templates::RegisterBuiltIn("Effects/Glow", &BuildGlow);
}

}  // namespace Orvane::Features::Effects
