/*
 * Checks a bar over a building in its two forms: an inert caption with an optional button, and a
 * purchase form that prices itself and greys its button while the resources fall short. Each form
 * has its own overload of Init, and a bar in use can be initialised again with another caption.
 * The caption follows the phrase table and the selected language, the price follows resource
 * changes until the bar is pooled.
 */
#include "Features/Buildings/GatesBarView.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Buildings/BuildingsFixture.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Buildings {
namespace {

class GatesBarViewTest : public Tests::BuildingBarsScene {
protected:
    void SetUp() override {
        BuildingBarsScene::SetUp();
        // Only the first phrase has a {0}, the place for Init's second argument: "4" makes it
        // "Reach district 4".
        phrases.Use({{"HEIST_UNLOCK", "Reach district {0}"}, {"BUSINESS_UNLOCK", "Buy the business"}});
        Pool(bars, GatesBarViewTemplate, BuildGatesBarView);
    }
    void TearDown() override {
        bars.Dispose(ctx);
        BuildingBarsScene::TearDown();
    }
    GatesBarView* Create() {
        return UI::WorldCanvas::Create<GatesBarView>(ctx, &building->transform(), {0.0f, 2.0f, 0.0f});
    }

    GatesBarViewProvider bars;
};

TEST_F(GatesBarViewTest, TheInertFormShowsItsCaptionWithItsArgumentAndAButtonOnlyWhenAsked) {
    GatesBarView* bar = Create();
    bar->Init("HEIST_UNLOCK", "4", false, ctx);
    EXPECT_EQ(bar->text->text(), "en:Reach district 4");
    EXPECT_FALSE(bar->btn->gameObject().activeSelf());
    phrases.languages.SelectLocale("de");
    EXPECT_EQ(bar->text->text(), "de:Reach district 4") << "a language change rewrites the caption";

    bar->Init("BUSINESS_UNLOCK", "4", true, ctx);
    EXPECT_EQ(bar->text->text(), "de:Buy the business") << "a phrase without {0} shows no argument";
    EXPECT_TRUE(bar->btn->gameObject().activeSelf());
    // The inert form was given no action, so there is nothing to count here; the call only has to
    // return.
    bar->btn->onClick.Invoke();
    bar->Init("NO_SUCH_KEY", "", false, ctx);
    EXPECT_EQ(bar->text->text(), "---");
}

TEST_F(GatesBarViewTest, TheBuyFormGreysWhileTheResourcesFallShortAndAPooledOneStopsPricing) {
    GatesBarView* bar = Create();
    int unlocks = 0;
    int priced = 0;
    bar->Init(
        "BUSINESS_UNLOCK", "", [&] { ++unlocks; },
        [&] {
            ++priced;
            return Tests::ResourcesFixture::Cost({{"Money", 100.0}});
        },
        ctx);
    Run(1);
    // Init prices once, and the add and the remove below price once each, which makes 3 by the
    // end.
    EXPECT_EQ(priced, 1);
    EXPECT_TRUE(bar->btn->gameObject().activeSelf());
    EXPECT_FALSE(bar->btn->interactable);
    EXPECT_NE(bar->buttonText->text().find("#FF6666"), std::string::npos);
    EXPECT_FALSE(bar->btn->Press()) << "a greyed button cannot be pressed";

    GameResources::Add(repository, GameResources::ResourceData("Money", 120.0));
    EXPECT_TRUE(bar->btn->interactable);
    EXPECT_EQ(bar->buttonText->text().find("#FF6666"), std::string::npos);
    EXPECT_TRUE(bar->btn->Press());
    EXPECT_EQ(unlocks, 1);

    // The unlock callback only counts and spends nothing, so the 120 is still held; taking 50
    // leaves 70, short of the price of 100.
    GameResources::Remove(repository, GameResources::ResourceData("Money", 50.0));
    EXPECT_FALSE(bar->btn->interactable) << "greyed again";
    EXPECT_EQ(priced, 3);

    Remove(bar);
    GameResources::Add(repository, GameResources::ResourceData("Money", 120.0));
    EXPECT_EQ(priced, 3) << "a pooled bar prices nothing";
}

}  // namespace
}  // namespace Orvane::Features::Buildings
