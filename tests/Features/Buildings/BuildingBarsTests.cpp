/*
 * Exercises the two bars that float over a building, one with an action and one with an unlock
 * price, and the subsystem that pushes crowded action bars apart. Bars are created through the
 * world canvas, initialised, stepped by running frames and handed back to their pool by Remove.
 * The separation tests run no frames: they call Separate with a fixed step of 1/60 s and read the
 * target positions it changes.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingActionBarSubsystem.h"
#include "Features/Buildings/BuildingUnlockBar.h"
#include "Features/Buildings/BuildingsFixture.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Buildings {
namespace {

class WorldBarTest : public Tests::BuildingBarsScene {
protected:
    void SetUp() override {
        BuildingBarsScene::SetUp();
        Pool(actionBars, BuildingActionBarTemplate, BuildBuildingActionBar);
        Pool(unlockBars, BuildingUnlockBarTemplate, BuildBuildingUnlockBar);
    }
    void TearDown() override {
        // The reverse of SetUp: the pools go before the base scene they were provided into.
        actionBars.Dispose(ctx);
        unlockBars.Dispose(ctx);
        BuildingBarsScene::TearDown();
    }

    // The default scale of zero stands for full size: such a bar ends at 1.0, while one given 0.65
    // ends at 0.65.
    BuildingActionBar* ActionBar(Engine::Vector3 offset, Engine::Vector3 scale = Engine::Vector3(0.0f)) {
        auto* bar = UI::WorldCanvas::Create<BuildingActionBar>(ctx, &building->transform(), offset);
        bar->Init([this] { ++clicks; }, "GYM", ctx, scale);
        return bar;
    }

    BuildingActionBarProvider actionBars;
    BuildingUnlockBarProvider unlockBars;
    int clicks = 0;
};

TEST_F(WorldBarTest, AnActionBarGrowsToItsScaleAndShrinksAwayInAThirdOfASecond) {
    struct Case {
        Engine::Vector3 scale;
        float full;
    };
    for (const Case c : {Case{Engine::Vector3(0.0f), 1.0f}, Case{Engine::Vector3(0.65f), 0.65f}}) {
        BuildingActionBar* bar = ActionBar({0.0f, 3.5f, 0.0f}, c.scale);
        // The limits scale with the target. For 0.65 the bar must be under 0.585 after one frame
        // and within 0.0065 of 0.65 after ten.
        Run(1);
        EXPECT_LT(bar->Transform().localScale().x, c.full * 0.9f) << "it starts small";
        Run(9);
        EXPECT_NEAR(bar->Transform().localScale().x, c.full, c.full * 0.01f);
        Remove(bar);
        Run(10);
        // The pointer can still be read after Remove, since the bar goes back to its pool and
        // shrinks there instead of being destroyed.
        EXPECT_NEAR(bar->Transform().localScale().x, 0.0f, 0.01f);
    }
}

TEST_F(WorldBarTest, AnActionBarRunsItsActionFollowsItsAnchorPointAndLeavesItsBinWhenPooled) {
    building->transform().SetPosition({2.0f, 0.0f, 10.0f});
    BuildingActionBar* bar = ActionBar({0.0f, 3.5f, 0.0f});
    EXPECT_EQ(bar->text->text(), "---") << "no phrase table in this test";
    // Anchor plus offset: (2, 0, 10) + (0, 3.5, 0) gives (2, 3.5, 10).
    EXPECT_EQ(bar->targetPosition, Engine::Vector3(2.0f, 3.5f, 10.0f));
    EXPECT_EQ(ctx.GetBin<BuildingActionBar*>().elems.length, 1);
    Run(1);  // the world canvas places it at the point Init gave it
    bar->btn->Press();
    bar->btn->Press();
    EXPECT_EQ(clicks, 2);
    bar->Init([this] { clicks += 10; }, "GYM", ctx, Engine::Vector3(0.0f));
    bar->btn->Press();
    // The second action adds 10 instead of 1 to tell the outcomes apart: 2 + 10 = 12 if it runs
    // alone, 13 if the first one still ran as well.
    EXPECT_EQ(clicks, 12) << "a new Init replaces the click";
    Remove(bar);
    // Remove itself touches only the canvas element bin, so leaving this bin has to come from the
    // reclaim of the bar.
    EXPECT_EQ(ctx.GetBin<BuildingActionBar*>().elems.length, 0);
}

// Runs the subsystem on the forces of the shipped asset, so the distances expected below depend on
// that data and may need another look when it changes.
class BarSeparationTest : public WorldBarTest {
protected:
    void SetUp() override {
        WorldBarTest::SetUp();
        // The shipped forces.
        Engine::AssetDatabase::InitShipped();
        // The subsystem is picked by its place in the asset's list, so reordering that list makes
        // this read another entry.
        separation.ReadData(
            Engine::AssetDatabase::Main().Root("Features/Buildings").Field("subsystems").At(1));
        separation.OnAwake(ctx);
    }
    float FromAnchor(const BuildingActionBar& bar) {
        return glm::length(bar.targetPosition - bar.OriginalPosition());
    }
    // The farthest each bar strays from its anchor over a second after `settle` frames.
    std::vector<float> Rest(const std::vector<BuildingActionBar*>& bars, int settle) {
        for (int i = 0; i < settle; ++i)
            separation.Separate(1.0f / 60.0f);
        // Keeps the maximum over 60 steps and not the last distance, so a bar that swings past its
        // limit fails even if it happens to end close to its anchor.
        std::vector<float> farthest(bars.size(), 0.0f);
        for (int i = 0; i < 60; ++i) {
            separation.Separate(1.0f / 60.0f);
            for (size_t b = 0; b < bars.size(); ++b)
                farthest[b] = std::max(farthest[b], FromAnchor(*bars[b]));
        }
        return farthest;
    }

    BuildingActionBarSubsystem separation;
};

TEST_F(BarSeparationTest, ALoneBarIsPulledBackToWithinAFifthOfItsAnchor) {
    ASSERT_GT(separation.damping, 0.0f) << "the shipped damping moves the bars";
    BuildingActionBar* bar = ActionBar({0.0f, 2.0f, 0.0f});
    bar->targetPosition += Engine::Vector3(3.0f, 0.0f, 0.0f);
    // 600 steps give the bar ten seconds to come back from 3 units away, and one more second is
    // then measured.
    EXPECT_LE(Rest({bar}, 600)[0], 0.2f);
}

TEST_F(BarSeparationTest, CrowdedBarsPushApartAndEachRestsWithinHalfAUnitOfItsAnchor) {
    BuildingActionBar* left = ActionBar({-0.3f, 2.0f, 0.0f});
    BuildingActionBar* right = ActionBar({0.3f, 2.0f, 0.0f});
    const std::vector<float> farthest = Rest({left, right}, 600);
    // The bars start 0.6 apart, so a gap above 0.9 means that the push has won at least 0.3
    // against the pull of the anchors.
    EXPECT_GT(glm::length(left->targetPosition - right->targetPosition), 0.9f) << "they pushed apart";
    EXPECT_LE(farthest[0], 0.5f);
    EXPECT_LE(farthest[1], 0.5f);
}

TEST_F(BarSeparationTest, BarsOnTheVerySamePointDoNotPushAndNoDampingMovesNothing) {
    BuildingActionBar* a = ActionBar({0.0f, 2.0f, 0.0f});
    BuildingActionBar* b = ActionBar({0.0f, 2.0f, 0.0f});
    // Two equal positions differ by a zero vector, which gives no direction to push along, so the
    // comparisons below can be exact.
    Rest({a, b}, 10);
    EXPECT_EQ(a->targetPosition, b->targetPosition);
    EXPECT_EQ(a->targetPosition, a->OriginalPosition());

    separation.damping = 0.0f;
    // Under the shipped damping a bar 3 units off is pulled back, as the lone bar shows; with zero
    // it must stay exactly where it was put.
    a->targetPosition += Engine::Vector3(3.0f, 0.0f, 0.0f);
    const Engine::Vector3 before = a->targetPosition;
    Rest({a, b}, 10);
    EXPECT_EQ(a->targetPosition, before);
}

TEST_F(WorldBarTest, TheUnlockBarPricesAtEveryResourceChangeAndAPooledOneNoLonger) {
    Tests::CountingUnlockable model;
    auto* bar = UI::WorldCanvas::Create<BuildingUnlockBar>(ctx, &building->transform(), {0.0f, 2.0f, 0.0f});
    bar->Init(model, "GYM_UNLOCK", ctx);
    // Init prices once by itself, so the one resource change further down brings the count to 2.
    EXPECT_EQ(model.costAsked, 1);
    EXPECT_NE(bar->cost->text().find("#FF6666"), std::string::npos) << "short of the price";
    EXPECT_TRUE(bar->btn->interactable) << "the model decides what a tap does";
    bar->btn->Press();
    EXPECT_EQ(model.unlockTried, 1);
    EXPECT_TRUE(model.lastWithBuy);

    // 150 covers the model's price of 100, so the colour that marks a shortfall must go.
    GameResources::Add(repository, GameResources::ResourceData("Money", 150.0));
    EXPECT_EQ(model.costAsked, 2);
    EXPECT_EQ(bar->cost->text().find("#FF6666"), std::string::npos);

    Remove(bar);
    GameResources::Add(repository, GameResources::ResourceData("Money", 150.0));
    EXPECT_EQ(model.costAsked, 2) << "a pooled bar prices nothing";
    // Invokes the event directly instead of through Press, so the unchanged count shows that the
    // listener itself is gone.
    bar->btn->onClick.Invoke();
    EXPECT_EQ(model.unlockTried, 1) << "and has no click into its old model";
}

}  // namespace
}  // namespace Orvane::Features::Buildings
