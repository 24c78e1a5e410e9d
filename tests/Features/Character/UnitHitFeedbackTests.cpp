/*
 * Checks that a hit brings a unit's health bar up to date, and that a dead enemy gives its bar
 * back while the player keeps theirs. The fixture registers the bar template and its data, then
 * each test creates units with bars on the world canvas. Whether a bar is still in use is read
 * from the context's bin of canvas elements.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/Bin.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/UI/HpBarView.h"
#include "Features/UI/WorldBarsScene.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Character {
namespace {

using UI::HpBarView;
using UI::IWorldCanvasElement;

// Units with health bars from the game's own bar template over a published world canvas.
class UnitHitFeedbackTest : public Tests::WorldBarsScene {
protected:
    void SetUp() override {
        WorldBarsScene::SetUp();
        // The asset set next refers to this template by name, so it is registered before the data
        // is provided.
        Engine::Templates::Register(std::string(UI::HpBarTemplate), UI::BuildHpBar);
        bars.asset = UI::HpBarStaticDataProvider::Asset(std::string(UI::HpBarTemplate));
        bars.Provide(ctx).GetResult();
    }
    void TearDown() override {
        // The bar data is released while the base scene and its context are still up.
        bars.Dispose(ctx);
        WorldBarsScene::TearDown();
    }
    template <class T>
    T* WithBar(const char* name) {
        auto* unit = Engine::GameObject::Create(name)->AddComponent<T>();
        HpBarView* bar = UI::WorldCanvas::Create<HpBarView>(ctx, &unit->transform(), {0.0f, 2.0f, 0.0f});
        bar->SetMaxValue(100.0f);
        unit->hpBarView = bar;
        return unit;
    }
    bool Listed(HpBarView* bar) {
        // The bin stores interface pointers, so the bar is cast to that type before it is searched
        // for.
        return Core::IndexOf(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(bar)) >= 0;
    }

    UI::HpBarStaticDataProvider bars;
};

TEST_F(UnitHitFeedbackTest, TheBarShowsWhatIsLeftAndAnEnemysGoesAwayWithItsLastHealth) {
    auto* enemy = WithBar<Enemies::EnemyCore>("Enemy");
    auto* bar = static_cast<HpBarView*>(enemy->hpBarView.Get());
    enemy->health = 40.0;
    enemy->ApplyDamage(ctx);
    EXPECT_FLOAT_EQ(bar->actualValue, 40.0f);
    EXPECT_TRUE(Listed(bar));

    enemy->health = 0.0;
    enemy->ApplyDamage(ctx);
    EXPECT_FALSE(Listed(bar));
    EXPECT_TRUE(bar->IsPooledIdle());
    // The enemy drops its reference together with the bar, since the pool may hand that view to
    // another unit.
    EXPECT_FALSE(enemy->hpBarView);
    enemy->ApplyDamage(ctx);  // a later hit finds no bar and asks for none

    // The player's bar stays for the revival.
    auto* character = WithBar<CharacterCore>("Character");
    auto* own = static_cast<HpBarView*>(character->hpBarView.Get());
    character->ApplyDamage(ctx);
    // No health was set on the character, so it counts as 0, the same state that took the enemy's
    // bar away.
    EXPECT_FLOAT_EQ(own->actualValue, 0.0f);
    EXPECT_TRUE(Listed(own));
    EXPECT_EQ(character->hpBarView.Get(), own);
}

}  // namespace
}  // namespace Orvane::Features::Character
