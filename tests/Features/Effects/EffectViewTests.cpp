/*
 * Checks that an effect view taken from its pool can be pointed at a skinned mesh, and that its
 * particle shape stops naming the mesh once that is destroyed.
 */
#include "Features/Effects/Private/EffectView.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Effects {
namespace {

class EffectViewTest : public Tests::SceneTest {};

TEST_F(EffectViewTest, AGlowFromItsKeyedPoolEmitsFromTheSkinnedMeshItIsGiven) {
    // The path must equal the asset of the data row below, while CreatePooled asks by the row's
    // key "Glow"; changing one string means changing its partner.
    Engine::Templates::Register("Effects/Glow", [](Engine::GameObject& root) {
        root.AddComponent<EffectView>()->ps = root.AddComponent<Engine::ParticleSystem>();
    });
    Core::GameContext ctx;
    EffectsDataProvider provider;
    const Engine::AssetDocument data = Engine::AssetDocument::Parse(
        R"({"data": [{"key": "Glow", "asset": "Effects/Glow", "warmUp": true, "amount": 1}]})",
        "Effects.json");
    provider.ReadData(data.Root());
    provider.Provide(ctx).GetResult();

    EffectView* glow = Core::CreatePooled<EffectView>(ctx, "Glow");
    auto* body = Engine::GameObject::Create("Enemy")->AddComponent<Engine::SkinnedMeshRenderer>();
    glow->SetShapeType(body);
    EXPECT_EQ(glow->ps->shape.shapeType, Engine::ParticleSystemShapeType::SkinnedMeshRenderer);
    EXPECT_EQ(glow->ps->shape.skinnedMeshRenderer.Get(), body);
    // The destroy takes effect at once, so the shape can be read on the next line without running
    // a frame in between.
    Engine::DestroyImmediate(&body->gameObject());
    EXPECT_EQ(glow->ps->shape.skinnedMeshRenderer.Get(), nullptr) << "a mesh that is gone reads as none";
    provider.Dispose(ctx);
}

}  // namespace
}  // namespace Orvane::Features::Effects
