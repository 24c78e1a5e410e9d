/*
 * Checks the health bar that hangs over a unit, along with its cost views, its guards counter and
 * the way it is drawn. SetValue moves the main fill at once and marks the bar dirty; the subsystem
 * then waits a quarter of a second, brings the ghost fill to the value over the following frames
 * and clears the mark. The fixture hands each test a full bar at 100 whose ghost has settled, and
 * time passes by running frames of 0.05 s.
 */
#include "Features/UI/HpBarView.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Pools/ComponentPool.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/InterfaceDrawing.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/StyleProvider.h"
#include "Features/UI/WorldBarsScene.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::UI {
namespace {

class HpBarViewTest : public Tests::WorldBarsScene {
protected:
    void SetUp() override {
        WorldBarsScene::SetUp();
        Engine::Templates::Register(std::string(HpBarTemplate), BuildHpBar);
        // The cost views have a template and a pool of their own, so both must be provided before
        // a bar is asked to show a cost.
        Engine::Templates::Register(std::string(CurrencyWorldCostTemplate), BuildCurrencyWorldCost);
        bars.asset = HpBarStaticDataProvider::Asset(std::string(HpBarTemplate));
        costs.asset = CurrencyWorldCostStaticDataProvider::Asset(std::string(CurrencyWorldCostTemplate));
        bars.Provide(ctx).GetResult();
        costs.Provide(ctx).GetResult();
        subsystem.OnAwake(ctx);
        // Two updates share the frame: this one moves the ghost, and the canvas one puts the bar
        // at its unit's place on the screen.
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&subsystem));
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&canvasSubsystem));

        unit = Engine::GameObject::Create("Unit");
        // Placed low enough that the bar, two units higher, comes out halfway up the viewport,
        // where the drawing test looks for it.
        unit->transform().SetPosition(AtViewport(0.25f, 0.3f));
        bar = WorldCanvas::Create<HpBarView>(ctx, &unit->transform(), {0.0f, 2.0f, 0.0f});
        bar->SetMaxValue(100.0f);
        bar->SetValue(100.0f);
        Run(10);  // the ghost catches up with the first value
    }
    void TearDown() override {
        subsystem.Dispose();
        bars.Dispose(ctx);
        costs.Dispose(ctx);
        WorldBarsScene::TearDown();
    }

    HpBarStaticDataProvider bars;
    CurrencyWorldCostStaticDataProvider costs;
    HpBarViewSubsystem subsystem;
    Engine::GameObject* unit = nullptr;
    HpBarView* bar = nullptr;
};

TEST_F(HpBarViewTest, TheGhostStartsAQuarterSecondAfterTheFirstOfTwoHitsAtTheSecondHitsSpeed) {
    ASSERT_FALSE(bar->isDirty);
    ASSERT_EQ(bar->ghostValue, 100.0f);
    bar->SetValue(80.0f);
    Run(2);  // 0.1 s later
    bar->SetValue(50.0f);
    // The speed is the gap between ghost and value, 100 - 50 = 50 per second, so the ghost takes
    // one second to close it.
    EXPECT_FLOAT_EQ(bar->changingSpeed, 50.0f) << "the gap from the ghost, still at 100";
    EXPECT_EQ(bar->actualHpFill->fillAmount(), 0.5f);
    EXPECT_EQ(bar->textValue->text(), "50");

    Run(2);  // 0.2 s after the first hit: the second did not restart the delay
    EXPECT_EQ(bar->ghostValue, 100.0f);
    EXPECT_EQ(bar->ghostHpFill->fillAmount(), 1.0f);
    // The delay runs out during these two frames. The ghost can have moved by two steps of 2.5 at
    // most, so it must lie between 95 and 100.
    Run(2);  // 0.3 s: moving
    const float first = bar->ghostValue;
    EXPECT_LT(first, 100.0f);
    EXPECT_GE(first, 100.0f - 2.0f * 50.0f * Step - 1e-3f);
    Run(1);
    EXPECT_NEAR(first - bar->ghostValue, 50.0f * Step, 1e-3f) << "50 per second";

    // Twenty frames are a full second, more than the rest of the gap needs, so the ghost must stop
    // exactly on the value and not run past it.
    Run(20);  // about a second after the delay the ghost meets the value
    EXPECT_EQ(bar->ghostValue, 50.0f);
    EXPECT_EQ(bar->ghostHpFill->fillAmount(), 0.5f);
    EXPECT_FALSE(bar->isDirty);
}

TEST_F(HpBarViewTest, ValuesAreHeldWithinTheBoundsAndARepeatedValueChangesNothing) {
    bar->SetValue(500.0f);
    EXPECT_FALSE(bar->isDirty) << "above the maximum reads as the maximum, the value it already shows";
    bar->SetValue(70.0f);
    // Three frames use up 0.15 s of the 0.25 s delay, so a restart would show as a larger
    // remainder.
    Run(3);
    const float delayLeft = bar->remainingDelay;
    bar->SetValue(70.0f);
    EXPECT_EQ(bar->remainingDelay, delayLeft) << "the same value again does not restart the delay";
    // Held to the lower bound, 0, so the fill is empty and not negative.
    bar->SetValue(-5.0f);
    EXPECT_EQ(bar->actualValue, 0.0f);
    EXPECT_EQ(bar->actualHpFill->fillAmount(), 0.0f);
}

TEST_F(HpBarViewTest, HealingLiftsTheGhostToTheValueOnceTheDelayHasRunOut) {
    bar->SetValue(40.0f);
    // 1.5 s covers the delay and the one-second fall from 100 to 40, so the healing starts from a
    // settled ghost.
    Run(30);
    ASSERT_EQ(bar->ghostValue, 40.0f);
    bar->SetValue(90.0f);
    Run(4);
    EXPECT_EQ(bar->ghostValue, 40.0f) << "within the delay";
    // Four frames were 0.2 s, still inside the delay; six make 0.3 s. The ghost is then at 90
    // straight away: upwards it jumps and doesn't travel at a speed.
    Run(2);
    EXPECT_EQ(bar->ghostValue, 90.0f);
    EXPECT_FALSE(bar->isDirty);
}

TEST_F(HpBarViewTest, ABarWithoutARangeShowsBothFillsEmpty) {
    // With both bounds equal the range is zero and there is nothing to divide by, so the fills
    // must come out as 0. SetValue(0) is held to 100, the value the bar already has, and so
    // changes nothing; that is why actualValue is then written directly.
    bar->minValue = bar->maxValue = 100.0f;
    bar->SetValue(0.0f);
    bar->actualValue = 0.0f;  // so that the next value counts as a change
    bar->SetValue(100.0f);
    Run(10);
    EXPECT_EQ(bar->actualHpFill->fillAmount(), 0.0f);
    EXPECT_EQ(bar->ghostHpFill->fillAmount(), 0.0f);
}

TEST_F(HpBarViewTest, OneCostViewPerResourceShowsTheLatestAmountAndGoesBackWithTheBar) {
    bar->SetCost("Cash", "cash_icon", 1500.0, ctx);
    // A second cost for the same resource reuses its view and replaces the amount, so the text
    // reads 20 and not 1520.
    bar->SetCost("Cash", "cash_icon", 20.0, ctx);
    bar->SetCost("Gems", "gem_icon", 3.0, ctx);
    ASSERT_EQ(bar->costViews.size(), 2u);
    CurrencyWorldCostView* cash = bar->costViews.at("Cash");
    EXPECT_EQ(cash->amountTxt->text(), "<sprite=\"cash_icon\" index=0> 20");
    EXPECT_EQ(cash->transform().parent(), &bar->moneySection->transform());
    EXPECT_EQ(cash->transform().localPosition(), Engine::Vector3(0.0f));

    // As with the business bar, the canvas entry is removed by hand first; the reclaim then takes
    // the bar out of its own bin.
    Core::Remove(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(bar));
    Core::Reclaim(*ctx.Get<Core::ComponentPool<HpBarView>>(), bar, ctx, true);
    EXPECT_TRUE(bar->costViews.empty());
    EXPECT_TRUE(cash->IsPooledIdle());
    // Both cost views went back to their own pool with the bar, ready for another one.
    EXPECT_EQ(ctx.Get<Core::ComponentPool<CurrencyWorldCostView>>()->cachedObjects.length, 2);
    EXPECT_EQ(ctx.GetBin<HpBarView*>().elems.length, 0);
    EXPECT_FALSE(bar->go->activeSelf());
}

TEST_F(HpBarViewTest, TheGuardsCounterShowsOnlyWhileGuardsRemain) {
    GuardsBarView& guards = *bar->guardsBar;
    EXPECT_FALSE(guards.gameObject().activeSelf());
    guards.UpdateView(3);
    EXPECT_TRUE(guards.gameObject().activeSelf());
    EXPECT_EQ(guards.guardsCountTxt->text(), "3");
    // Zero hides the counter, and the next positive number must both show it again and rewrite the
    // text.
    guards.UpdateView(0);
    EXPECT_FALSE(guards.gameObject().activeSelf());
    guards.UpdateView(12);
    EXPECT_TRUE(guards.gameObject().activeSelf());
    EXPECT_EQ(guards.guardsCountTxt->text(), "12");
}

TEST_F(HpBarViewTest, TheBarIsDrawnOverItsUnitInItsStyleColours) {
    HpBarStyle style;
    style.backgroundColor = {0.1f, 0.2f, 0.1f, 0.8f};
    style.color = {0.3f, 0.85f, 0.4f, 1.0f};
    bar->SetStyle(style);
    bar->SetValue(50.0f);
    Run(1);

    // The bar sits under the canvas root and not under the unit, so it follows the unit only by
    // being repositioned during the frame just run.
    EXPECT_EQ(bar->transform().parent(), &canvas->worldRoot->transform());
    const Engine::Vector2 expected = OnCanvas(0.25f, 0.5f);  // two units above the unit
    EXPECT_NEAR(bar->rt->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(bar->rt->anchoredPosition().y, expected.y, 1e-3f);

    // The canvases must be fitted to the screen before the draw list is filled, since the
    // rectangles checked below are in screen units.
    Engine::Presentation::FitScreenCanvases();
    Engine::Presentation::DrawList list;
    Engine::Presentation::DrawInterface(list);
    const Engine::Presentation::DrawItem* fill = nullptr;
    // The value's fill is recognised by its style colour, so the background and ghost must not
    // share that colour.
    for (const auto& item : list.items)
        if (item.kind == Engine::Presentation::DrawKind::Rect && item.color == style.color)
            fill = &item;
    ASSERT_NE(fill, nullptr) << "the value's fill is drawn";
    EXPECT_EQ(fill->fill, 0.5f);
    // The item's rectangle spans the whole bar, with the filled share kept apart in fill, so its
    // centre stays over the unit at half health. 50 is a quarter of a width of 200, and the 50
    // below is half of a height of 100.
    EXPECT_NEAR(fill->x + fill->width * 0.5f, 50.0f, 1.0f) << "over the unit, a quarter across the screen";
    EXPECT_NEAR(fill->y + fill->height * 0.5f, 50.0f, 1.0f);
}

}  // namespace
}  // namespace Orvane::Features::UI
