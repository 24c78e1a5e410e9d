/*
 * Opens the two buy windows on a bare window stage and checks what they show and how they close.
 * SetUp fills the context with designer data and declares a builder for each presenter, which has
 * to happen before a test calls UI::Open.
 */
#include "Features/Store/StoreBuyPresenters.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Game/UI/OpenWindow.h"
#include "Support/ViewCapture.h"
#include "Support/WindowStage.h"

namespace Orvane::Features::Store {
namespace {

// The buy windows on their own: the window manager and the resources' designer data, no game.
class StoreBuyWindowsTest : public Tests::WindowStage {
protected:
    void SetUp() override {
        WindowStage::SetUp();
        // The bin holds pointers to the fixture's own members, so hard and wood must stay in place
        // while windows are open.
        for (GameResources::ResourceStaticData* resource : {&hard, &wood})
            Core::Add(ctx.GetKeyBin<GameResources::ResourceStaticData*>(), Core::StringHash(resource->key),
                      resource);
        Declare<StoreCrystalBuyPresenter>(&BuildCrystalBuyWindow);
        Declare<StoreResourceBuyPresenter>(&BuildResourceBuyWindow);
    }

    GameResources::ResourceStaticData hard = Resource("Hard");
    GameResources::ResourceStaticData wood = Resource("Wood");

private:
    static GameResources::ResourceStaticData Resource(const char* key) {
        GameResources::ResourceStaticData data;
        data.key = key;
        return data;
    }
};

TEST_F(StoreBuyWindowsTest, EachWindowShowsTheWholeAmountOfItsCurrencyAndClosesByItsButton) {
    auto* gems = UI::Open<StoreCrystalBuyPresenter>(ctx, 12500.0);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(Tests::Screen(*gems->view->view),
              "button Close = interactable\n"
              "Item: text Value = \"12.5K\"\n"
              "Item: image Icon = \"\"");

    auto* other = UI::Open<StoreResourceBuyPresenter>(ctx, 40.0, std::string("Wood"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->currency, "Wood");
    // Two windows are open at this point, yet the count is 1.
    EXPECT_EQ(module.OpenedWindows(), 1) << "the first window stands for the heads-up display's place";

    // Both windows are open, so the press must close its own window and leave the other alone.
    EXPECT_TRUE(Tests::Press(*gems->view->view, StatefulUI::ButtonRole::Close));
    EXPECT_FALSE(gems->Opened);
    EXPECT_TRUE(other->Opened);
    // Press reports false for a role the view lacks.
    EXPECT_FALSE(Tests::Press(*other->view->view, StatefulUI::ButtonRole::Skip)) << "it has no Skip button";
}

}  // namespace
}  // namespace Orvane::Features::Store
