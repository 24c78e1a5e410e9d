/*
 * Boots the whole game and checks that the pools of the world bars are in its context, and that
 * bars made through the world canvas are stepped by the game's own frames. An HP bar and a damage
 * meter hang on one enemy; once the damage is set, only the harness's frames move them.
 */
#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/BuildingBars.h"
#include "Features/UI/DummyBarView.h"
#include "Features/UI/HpBarView.h"
#include "Game/UI/WorldCanvas.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::UI {
namespace {

// The booted game has every bar's pool warm and runs the bars' subsystems in its frames.
TEST(WorldBarsBootTest, TheGamesBarsComeFromItsPoolsAndAreAnimatedByItsFrames) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    // Fatal when missing, because the next line reads through the pointer.
    ASSERT_NE(ctx.Find<Core::ComponentPool<HpBarView>>(), nullptr);
    EXPECT_GT(ctx.Find<Core::ComponentPool<HpBarView>>()->cachedObjects.length, 0);
    EXPECT_NE(ctx.Find<Core::ComponentPool<CurrencyWorldCostView>>(), nullptr);
    EXPECT_NE(ctx.Find<Core::ComponentPool<DummyBarView>>(), nullptr);
    EXPECT_NE(ctx.Find<Core::ComponentPool<BusinessBarView>>(), nullptr);
    EXPECT_NE(ctx.Find<Core::ComponentPool<UnlockBarView>>(), nullptr);
    EXPECT_NE(ctx.Find<Core::ComponentPool<QuestItemBar>>(), nullptr);

    Engine::GameObject* unit = Engine::GameObject::Create("Dummy");
    auto* dummy = unit->AddComponent<Enemies::EnemyCore>();
    auto* bar = WorldCanvas::Create<HpBarView>(ctx, &unit->transform(), {0.0f, 2.0f, 0.0f});
    bar->SetMaxValue(100.0f);
    bar->SetValue(100.0f);
    auto* meter = WorldCanvas::Create<DummyBarView>(ctx, &unit->transform(), {0.0f, 2.0f, 0.0f});
    meter->target = dummy;
    // One pass by hand before the hit, with the target already set, so the 25 below reaches the
    // meter as a change.
    meter->UpdateView(0.0f, 0.0);
    EXPECT_EQ(bar->transform().parent(), &WorldCanvas::First(ctx)->worldRoot->transform());

    dummy->LastAttackDamage = 25.0;
    game.AdvanceSeconds(1.0);
    // A cleared flag shows that a frame has handled the values set above.
    EXPECT_FALSE(bar->isDirty);
    EXPECT_EQ(bar->ghostValue, 100.0f);
    // The damage field stays at 25 for a whole second of frames, yet the total is 25: a hit is
    // counted once, not once per frame.
    EXPECT_EQ(meter->totalDamageTxt->text(), "Total: 25");
}

}  // namespace
}  // namespace Orvane::Features::UI
