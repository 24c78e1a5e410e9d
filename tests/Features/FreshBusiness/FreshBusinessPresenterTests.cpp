/*
 * Runs the business window inside a booted game and checks it the way a player sees it. The
 * fixture boots, finds or creates the Woodmill's model and opens the window on it. The tests press
 * buttons, move the slider or change the wallet, then compare captured texts, icons and button
 * states with figures worked out from the model. Expected numbers go through the same formatter as
 * the window, so a change of balance leaves them valid. A capture is a snapshot and has to be
 * taken again after each change.
 */
#include "Features/FreshBusiness/FreshBusinessPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/User/UserRepository.h"
#include "Game/UI/OpenWindow.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"
#include "Support/ViewCapture.h"

namespace Orvane::Features::FreshBusiness {
namespace {

using Core::FloatExtension;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;

// The booted game with the Woodmill's window open.
class FreshBusinessPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        resources = ctx->Find<GameResources::ResourcesRepository>();
        ASSERT_NE(resources, nullptr);
        // The city's start-up makes the models; a game without the city gets its own, made the same way.
        if (!Core::TryGet(ctx->GetKeyBin<FreshBusinessModel*>(), Core::StringHash("Woodmill"), model)) {
            model = ctx->Find<FreshBusinessRepository>()->Create("Woodmill");
            model->SetCtx(*ctx);
        }
        ASSERT_NE(model, nullptr);
        Open();
    }
    void Open() {
        // Each opening stores the presenter and its window anew, because the helpers below read
        // through these pointers. An ASSERT that fails in here leaves Open alone, not the test
        // that called it.
        presenter = UI::Open<FreshBusinessPresenter>(*ctx, *model);
        ASSERT_NE(presenter, nullptr);
        ASSERT_TRUE(presenter->Opened);
        window = presenter->view->view;
    }
    void Close() { ctx->Find<UI::UIModule>()->Close(*presenter, *ctx); }

    // Add is found through the namespace of its ResourceData argument, as is the Remove used by
    // the tests.
    void Give(const char* key, double amount) { Add(*resources, GameResources::ResourceData(key, amount)); }
    double Held(const char* key) const { return resources->ModelOf(key).Amount(); }
    double Capacity() const { return model->GetStat(Core::StatType::Capacity).Value(); }
    double Speed() const { return model->GetStat(Core::StatType::Speed).Value(); }
    double Efficiency() const { return model->GetStat(Core::StatType::Efficiency).Value(); }
    // Tests compare this counter with an earlier reading of it and let no game time pass between
    // the two.
    int32_t Activity() const { return ctx->Find<User::UserRepository>()->model->upgradeActivityLastMinute; }

    StatefulUI::ViewCapture Pane(InnerComponentRole role) const {
        return Tests::CaptureView(*window->GetInnerComponent(role));
    }
    std::vector<StatefulUI::ViewCapture> Items(const char* container) const {
        // Returns a copy, since the capture it is taken from ends with this statement.
        return Tests::CaptureView(*window).containers.at(container);
    }
    StatefulComponent& Item(ContainerRole role, int32_t index) const {
        // Gives the live row, which a press needs, where Items gives a picture of it. The index
        // has to be below the number of rows shown.
        return *window->GetContainer(role)->container->instances.data[index];
    }
    Engine::Slider& Slider() const { return *window->GetSlider(StatefulUI::SliderRole::Weight)->Slider; }
    bool CollectEnabled() const { return Tests::CaptureView(*window).buttons.at("Collect"); }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    GameResources::ResourcesRepository* resources = nullptr;
    FreshBusinessModel* model = nullptr;
    FreshBusinessPresenter* presenter = nullptr;
    StatefulComponent* window = nullptr;
};

TEST_F(FreshBusinessPresenterTest, OpensFilledInAndFollowsStockOutputAndCollection) {
    const StatefulUI::ViewCapture opened = Tests::CaptureView(*window);
    EXPECT_EQ(opened.texts.at("Title"), StatefulUI::LocalizationUtils::GetPhrase("WOODMILL"));
    const double coef = model->resFromCoef.Value();
    // Reads as a rate of exchange: so much Money for one round of production, equal to so much
    // Wood.
    EXPECT_EQ(opened.texts.at("Rate"), FloatExtension::Format(coef) + "<sprite=\"Money\" index=0>=" +
                                           FloatExtension::Format(Efficiency()) +
                                           "<sprite=\"Wood\" index=0>");
    const StatefulUI::ViewCapture in = Pane(InnerComponentRole::ConsumedResource);
    EXPECT_EQ(in.images.at("Icon"), "UI/Icons/All/Bucks_icon");
    // Consumption is the speed times the coefficient, while the output below is the speed times
    // the efficiency.
    EXPECT_EQ(in.texts.at("Production"), "-" + FloatExtension::Format(coef * Speed()) + "/s");
    EXPECT_EQ(in.texts.at("Value"), "0/" + FloatExtension::Format(Capacity()));
    const StatefulUI::ViewCapture out = Pane(InnerComponentRole::ProducedResource);
    EXPECT_EQ(out.images.at("Icon"), "UI/Icons/All/Wood");
    EXPECT_EQ(out.texts.at("Production"), "+" + FloatExtension::Format(Speed() * Efficiency()) + "/s");
    EXPECT_EQ(out.texts.at("Value"), "0");
    EXPECT_FALSE(CollectEnabled()) << "nothing to collect";
    std::vector<std::string> presets;
    for (const StatefulUI::ViewCapture& item : Items("Buttons"))
        presets.push_back(item.texts.at("Title"));
    EXPECT_EQ(presets, (std::vector<std::string>{"10%", "25%", "50%",
                                                 StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX")}));

    // Production runs: the stock drains, the output grows and can be collected within a second.
    Give("Money", 1000.0);
    // Row 3 is the "MAX" preset. A weight is needed first, since a restock at weight 0 moves
    // nothing.
    ASSERT_TRUE(Tests::Press(Item(ContainerRole::Buttons, 3), ButtonRole::ItemAction));
    ASSERT_TRUE(Tests::Press(*window, ButtonRole::Restock));
    ASSERT_GT(model->data->inStock->Value(), 0.0);
    game.AdvanceSeconds(2.0);
    // Read after the last frame of this test. No time passes from here to the collection, so the
    // wallet must grow by exactly this amount.
    const double processed = model->data->processed->Value();
    ASSERT_GT(processed, 0.0);
    EXPECT_EQ(Pane(InnerComponentRole::ProducedResource).texts.at("Value"),
              FloatExtension::Format(processed));
    EXPECT_EQ(
        Pane(InnerComponentRole::ConsumedResource).texts.at("Value"),
        FloatExtension::Format(model->data->inStock->Value()) + "/" + FloatExtension::Format(Capacity()));
    ASSERT_TRUE(CollectEnabled());

    const double wood = Held("Wood");
    ASSERT_TRUE(Tests::Press(*window, ButtonRole::Collect));
    EXPECT_DOUBLE_EQ(Held("Wood"), wood + processed);
    EXPECT_EQ(model->data->processed->Value(), 0.0);
    EXPECT_FALSE(CollectEnabled());
    EXPECT_EQ(Pane(InnerComponentRole::ProducedResource).texts.at("Value"), "0");
}

TEST_F(FreshBusinessPresenterTest, PresetsAndSliderSetTheWeightTheRestockMovesAndTheWeightTextStaysFresh) {
    // Empties the wallet first, so that the test knows it holds exactly 1000 whatever a new game
    // starts with.
    Remove(*resources, GameResources::ResourceData("Money", Held("Money")));
    Give("Money", 1000.0);
    int32_t weightWrites = 0;
    // Counts writes to the weight. A preset writes it once and the slider then moves to match; a
    // slider that reported this move as a drag would write a second time.
    auto counted = model->data->weight->Subscribe([&](const double&, const double&) { ++weightWrites; });
    struct Case {
        int32_t preset;
        double weight;
    };
    // Each preset differs from the one pressed before it, so every press has to change the weight.
    for (const Case& c : {Case{1, 0.25}, Case{0, 0.1}, Case{2, 0.5}, Case{3, 1.0}}) {
        weightWrites = 0;
        ASSERT_TRUE(Tests::Press(Item(ContainerRole::Buttons, c.preset), ButtonRole::ItemAction)) << c.preset;
        EXPECT_EQ(weightWrites, 1) << "the slider follows without writing the weight back";
        // The tolerance covers weights such as 0.1, which a float cannot hold exactly.
        EXPECT_NEAR(model->data->weight->Value(), c.weight, 1e-6);
        EXPECT_FLOAT_EQ(Slider().value(), static_cast<float>(c.weight));
        // The expected text is the smaller of the wallet and the free room, times the weight. With
        // 1000 held and a room of 400, the 25% preset would show 100.
        const double shown = std::min(Held("Money"), Capacity() - model->data->inStock->Value()) *
                             model->data->weight->Value();
        EXPECT_EQ(Tests::CaptureView(*window).texts.at("Weight"), FloatExtension::Format(shown)) << c.preset;
    }

    // The player drags the slider: the weight follows it, and the restock moves what the text showed.
    Slider().SetValue(0.5f);
    // 0.5 is exact in float and double alike, so no tolerance is needed.
    EXPECT_DOUBLE_EQ(model->data->weight->Value(), 0.5);
    // Kept before the press, because the restock itself changes the wallet and the room and with
    // them this figure.
    const double moved = model->weightedValue.Value();
    ASSERT_GT(moved, 0.0);
    ASSERT_TRUE(Tests::Press(*window, ButtonRole::Restock));
    EXPECT_DOUBLE_EQ(Held("Money"), 1000.0 - moved);
    EXPECT_DOUBLE_EQ(model->data->inStock->Value(), moved);

    // Earning or spending money changes what the next restock moves, and the text says so at once.
    Give("Money", 5000.0);
    // Worked out from the wallet and stock as they now stand, with the slider still at one half.
    const double after = std::min(Held("Money"), Capacity() - model->data->inStock->Value()) * 0.5;
    EXPECT_EQ(Tests::CaptureView(*window).texts.at("Weight"), FloatExtension::Format(after));
    // Ends the subscription while the counter its callback refers to still exists.
    counted.Dispose();
}

TEST_F(FreshBusinessPresenterTest, UpgradeLinesShowTheirPriceAndCountActivityOnlyWhenALevelWasBought) {
    // A second opening must not leave a second click listener behind.
    Close();
    Open();
    std::vector<StatefulUI::ViewCapture> lines = Items("Upgrades");
    // The window shows one row for each line of the model, in the same order, so an index serves
    // both.
    ASSERT_EQ(lines.size(), model->upgrades.size());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].images.at("Icon"), "UI/Icons/All/capacity");
    EXPECT_EQ(lines[0].texts.at("Level"), "0/50");
    // A match at position 0 means the text begins with the translated word and a line break; the
    // price after it is left open.
    EXPECT_EQ(lines[0]
                  .texts.at("UpgradeCost")
                  .rfind(StatefulUI::LocalizationUtils::GetPhrase("UPGRADE", "UPGRADE") + "\n", 0),
              0u);
    // The coloured part after the arrow is the value the next level would bring.
    EXPECT_NE(lines[0].texts.at("Title").find(" > <color=#03D470>"), std::string::npos);
    EXPECT_FALSE(lines[0].buttons.at("Upgrade")) << "no wood to pay with";

    Give("Wood", 1e9);
    EXPECT_TRUE(Items("Upgrades")[0].buttons.at("Upgrade")) << "the wallet change re-prices the list";
    // Gives the rebuilt rows a few frames to be laid out before their positions are read.
    game.AdvanceSeconds(0.2);
    std::vector<float> rows;
    for (int32_t i = 0; i < 3; ++i)
        rows.push_back(
            Engine::RectTransform::Of(Item(ContainerRole::Upgrades, i).gameObject())->anchoredPosition().y);
    // Positions fall from row to row because y points upwards. Rows left on top of each other
    // would have equal values and fail.
    EXPECT_TRUE(rows[0] > rows[1] && rows[1] > rows[2]) << "re-priced rows stay one under another";
    const double capacity = Capacity();
    const int32_t activity = Activity();
    ASSERT_TRUE(Tests::Press(Item(ContainerRole::Upgrades, 0), ButtonRole::Upgrade));
    // The window was opened twice, so a click listener left over from the first time would buy two
    // levels here.
    EXPECT_EQ(model->upgrades[0]->Level(), 1);
    EXPECT_EQ(Activity(), activity + 1);
    EXPECT_EQ(Items("Upgrades")[0].texts.at("Level"), "1/50");
    ASSERT_GT(Capacity(), capacity);
    EXPECT_EQ(Pane(InnerComponentRole::ConsumedResource).texts.at("Value"),
              "0/" + FloatExtension::Format(Capacity()))
        << "a bought capacity shows at once";
    // Row 1 is the speed line, also paid in wood.
    ASSERT_TRUE(Tests::Press(Item(ContainerRole::Upgrades, 1), ButtonRole::Upgrade));
    const std::string production = Pane(InnerComponentRole::ProducedResource).texts.at("Production");
    EXPECT_EQ(production, "+" + FloatExtension::Format(Speed() * Efficiency()) + "/s")
        << "and so does a speed";
    EXPECT_EQ(Activity(), activity + 2);

    // The efficiency line is paid in money, which the store sells: short of it the button stays enabled,
    // opens the store window and buys nothing, and nothing counts as upgrade activity.
    Remove(*resources, GameResources::ResourceData("Money", Held("Money")));
    // Money is short here, as wood was at the start of the test, yet this button is enabled: it
    // leads to the store.
    ASSERT_TRUE(Items("Upgrades")[2].buttons.at("Upgrade"));
    ASSERT_TRUE(Tests::Press(Item(ContainerRole::Upgrades, 2), ButtonRole::Upgrade));
    EXPECT_EQ(model->upgrades[2]->Level(), 0);
    EXPECT_EQ(Activity(), activity + 2);
    EXPECT_NE(ctx->Find<UI::UIModule>()->Get("ResourceBuyView"), nullptr);
    EXPECT_TRUE(ctx->Find<UI::UIModule>()->Get("ResourceBuyView")->Opened);

    // A line at its top shows "MAX" and no next value.
    model->upgrades[1]->data->level->Value(model->upgrades[1]->staticData->maxLevel);
    model->upgrades[1]->Refresh();
    Give("Wood", 1.0);
    const StatefulUI::ViewCapture top = Items("Upgrades")[1];
    EXPECT_EQ(top.texts.at("UpgradeCost"), StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX"));
    EXPECT_EQ(top.texts.at("Level"), "50/50");
    EXPECT_EQ(top.texts.at("Title").find("<color"), std::string::npos);
    // Wood is plentiful at this point, so it is the top level that disables the button.
    EXPECT_FALSE(top.buttons.at("Upgrade"));
}

}  // namespace
}  // namespace Orvane::Features::FreshBusiness
