/*
 * Runs the resources repository inside a booted game and checks what the player sees of it: the
 * wallet, the store windows that a short purchase opens, and a reward row. Each test puts amounts
 * into the repository, opens a window directly or through TryBuy, and reads the result back from
 * captured views, the list of open windows or the log. The fixture has to boot the game first,
 * because its context, window module and repository are borrowed from it. Windows are closed
 * before they are opened a second time, and half a second of game time passes in between.
 */
#include "Features/GameResources/Private/ResourcesPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Store/StoreBuyPresenters.h"
#include "Features/Utils/SecretABMenu.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/UI/UIExtensions.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"
#include "Support/ViewCapture.h"

namespace Orvane::Features::GameResources {
namespace {

// The booted game with its own resource data and window manager.
class BootedResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        resources = ctx->Find<ResourcesRepository>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // both pointers without checking them again.
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(resources, nullptr);
    }

    // What a buy window's Item shows.
    static StatefulUI::ViewCapture ItemOf(const UI::BasePresenter& window) {
        // A window without an Item gives an empty capture instead of a null dereference, so the
        // failure shows up in the comparison that reads it.
        const StatefulUI::StatefulComponent* item =
            window.view->view->GetInnerComponent(StatefulUI::InnerComponentRole::Item);
        return item != nullptr ? StatefulUI::CaptureView(*item) : StatefulUI::ViewCapture{};
    }
    // The windows open over the heads-up display, which stays open all game.
    std::vector<std::string> OpenWindows() const {
        // The keys keep the order in which the window module lists its windows, so comparing the
        // result with a vector checks the opening order as well as the set.
        std::vector<std::string> keys;
        for (const auto& [order, presenter] : ui->OpenWindows())
            if (presenter->key != "HUD")
                keys.push_back(presenter->key);
        return keys;
    }
    // The caller owns the rented list. TryBuy takes it over by move, while IsEnough only reads it,
    // so one list can serve a check first and a purchase after it.
    std::unique_ptr<CostList> Cost(std::vector<std::pair<std::string, double>> entries) {
        auto cost = Core::ListPool<ResourceData>::Rent();
        for (auto& [key, value] : entries)
            Core::Add(*cost, ResourceData(key, value));
        return cost;
    }

    Tests::GameHarness game;
    // These three are borrowed from the running game, stay null until SetUp has booted it, and
    // must not be used after `game` is gone.
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    ResourcesRepository* resources = nullptr;
};

TEST_F(BootedResourcesTest, EveryCurrencyKeyIsConfiguredAndTheWalletListsTheDiscoveredOnesInDesignerOrder) {
    // The key is streamed into the message because one loop covers every currency, and a failure
    // would otherwise not say which one lacks its data.
    for (const std::string& key : Keys::CurrencyKeys::GetNames())
        EXPECT_NO_THROW((void)resources->ModelOf(key)) << key;
    // The amounts arrive as Wood, Money, Hard while the rows are expected as Money, Hard, Wood, so
    // the expected order cannot come from the order of discovery.
    Add(*resources, ResourceData("Wood", 12.0));
    Add(*resources, ResourceData("Money", 1500.0));
    // The silent addition still marks the resource as discovered, which is why Hard gets a row
    // although no amount listener is told.
    resources->AddWithoutNotify(ResourceData("Hard", 3.0));

    ui->Open(ResourcesPresenter::WindowKey);
    UI::BasePresenter* wallet = ui->Get(ResourcesPresenter::WindowKey);
    // Get with a key returns the base presenter; the cast proves that the key leads to the
    // wallet's own presenter class.
    ASSERT_NE(dynamic_cast<ResourcesPresenter*>(wallet), nullptr);
    const StatefulUI::ViewCapture capture = StatefulUI::CaptureView(*wallet->view->view);
    const auto& rows = capture.containers.at("Items");
    // Fatal on purpose: the loop below indexes `expected` by row, and the position check reads the
    // first two instances.
    ASSERT_EQ(rows.size(), 3u);
    // Pictures through the icon registry, by each resource's icon key.
    const std::pair<const char*, const char*> expected[] = {
        {"UI/Icons/All/Bucks_icon", "1.5K"}, {"UI/Icons/All/Gem_icon", "3"}, {"UI/Icons/All/Wood", "12"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].images.at("Icon"), expected[i].first) << i;
        EXPECT_EQ(rows[i].texts.at("Value"), expected[i].second) << i;
    }

    // The rows stand side by side in the window, not on top of one another.
    const StatefulUI::BaseContainerView& container =
        *wallet->view->view->GetContainer(StatefulUI::ContainerRole::Items)->container;
    const Engine::Vector2 first =
        Engine::RectTransform::Of(container.instances.data[0]->gameObject())->anchoredPosition();
    const Engine::Vector2 second =
        Engine::RectTransform::Of(container.instances.data[1]->gameObject())->anchoredPosition();
    EXPECT_NE(first, second);
    // The hidden A/B tap target of the window knows the game.
    const auto* secret = wallet->view->gameObject().GetComponentInChildren<Utils::SecretABMenu>(true);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->gameContext, ctx);

    ASSERT_TRUE(wallet->view->view->GetButton(StatefulUI::ButtonRole::Close)->Button->Press());
    // Opened turns false with the press itself, before another frame runs.
    EXPECT_FALSE(wallet->Opened);
    game.AdvanceSeconds(0.5);
    Add(*resources, ResourceData("Pills", 1.0));
    ui->Open(ResourcesPresenter::WindowKey);
    // The same presenter serves the second opening, so `wallet` is still the right pointer. Pills
    // joins the earlier three, which makes four rows.
    EXPECT_EQ(StatefulUI::CaptureView(*wallet->view->view).containers.at("Items").size(), 4u)
        << "a new opening lists the resource discovered since";
}

TEST_F(BootedResourcesTest,
       ABuyAttemptShortInTwoBuyableResourcesOpensTheirStoreWindowsInListOrderWithTheWholeAmounts) {
    // Against the cost below, Wood is covered exactly (5 of 5), Hard lacks 6 of 10 and Money lacks
    // 70 of 100. Hard stands before Money in the cost, which fixes the expected window order.
    Add(*resources, ResourceData("Wood", 5.0));
    Add(*resources, ResourceData("Hard", 4.0));
    Add(*resources, ResourceData("Money", 30.0));
    auto cost = Cost({{"Wood", 5.0}, {"Hard", 10.0}, {"Money", 100.0}});

    // With buying allowed but showing off, shortfalls the store can fill count as enough and no
    // window opens. This has to come before TryBuy, which takes the list away.
    EXPECT_TRUE(resources->IsEnough(*cost, *ctx, true, false)) << "the store could sell what is short";
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_FALSE(TryBuy(std::move(cost), *ctx, true));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CrystalBuyView", "ResourceBuyView"}));
    // A failed purchase takes nothing, not even the Wood that was fully covered.
    EXPECT_DOUBLE_EQ(resources->ModelOf("Wood").Amount(), 5.0);
    EXPECT_DOUBLE_EQ(resources->ModelOf("Hard").Amount(), 4.0);

    // Each window had its amount before it was bound: the cost entry's, not what is missing.
    auto* gems = ui->Get<Store::StoreCrystalBuyPresenter>(Store::StoreCrystalBuyPresenter::WindowKey);
    auto* money = ui->Get<Store::StoreResourceBuyPresenter>(Store::StoreResourceBuyPresenter::WindowKey);
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(money, nullptr);
    // The missing amounts would be 6 and 70; the windows get the full 10 and 100 of the cost
    // entries.
    EXPECT_DOUBLE_EQ(gems->num, 10.0);
    EXPECT_DOUBLE_EQ(money->num, 100.0);
    EXPECT_EQ(money->currency, "Money");
    // Each window offers the store's pack for it.
    EXPECT_EQ(ItemOf(*gems).images.at("Icon"), "UI/Icons/All/Diamond_offer_1");
    EXPECT_EQ(ItemOf(*money).images.at("Icon"), "UI/Icons/All/Dollar_offer_4");

    ASSERT_TRUE(Tests::Press(*money->view->view, StatefulUI::ButtonRole::Close));
    // Closing the money window uncovers the gem window, which was opened first and stays open
    // until it is closed itself.
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CrystalBuyView"}));
    game.AdvanceSeconds(0.5);
    // Short in gems alone, the gem window opens again with the new entry's amount.
    ASSERT_TRUE(Tests::Press(*gems->view->view, StatefulUI::ButtonRole::Close));
    game.AdvanceSeconds(0.5);
    // Hard still stands at 4 because the first attempt took nothing, so this entry is short as
    // well. The 20000 asked for is more than the offered pack of 14000 holds.
    EXPECT_FALSE(TryBuy(Cost({{"Hard", 20000.0}}), *ctx, true));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CrystalBuyView"}));
    EXPECT_EQ(ItemOf(*gems).texts.at("Value"), "14000") << "the largest gem pack";
}

TEST_F(BootedResourcesTest, AStoreWindowWithoutPresenterIsLoggedAndTheCheckStillFails) {
    // No HeistTicket has been added in this test, so a cost of one is short and the purchase turns
    // to the store window for tickets.
    auto cost = Cost({{"HeistTicket", 1.0}});
    EXPECT_FALSE(TryBuy(std::move(cost), *ctx, true));
    const auto errors = game.Log().Texts(Engine::LogLevel::Error);
    // The text is searched for among the logged errors rather than compared with the whole list,
    // so other errors do not disturb the test.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "No presenters registered for key TicketBuyView"),
              errors.end());
    EXPECT_TRUE(OpenWindows().empty());
}

// The game's own resource reward fills a reward row the way the view helpers give amounts.
TEST_F(BootedResourcesTest, AResourceRewardFillsItsRowWithItsIconAndAmount) {
    using StatefulUI::ImageRole, StatefulUI::StateRole, StatefulUI::TextRole;
    // The row is built by hand with just the roles that are checked, so the test does not depend
    // on a shipped layout.
    Engine::GameObject* root = Engine::GameObject::Create("RewardItem");
    StatefulUI::ViewBuilder row(*root);
    row.Text(TextRole::Title, "Title");
    row.Text(TextRole::Amount, "Amount");
    row.Image(ImageRole::Icon, "Icon");
    row.State(StateRole::Default);
    ResourceData reward("Money", 1500.0);
    UI::UIExtensions::SetUpRewardView(*ctx, reward, row.view());
    EXPECT_EQ(row.view().GetText(TextRole::Title)->Value(), "Money");
    // The expected text goes through the same formatter, so this pins the "x" in front and the
    // choice of the amount, not the way digits are shortened.
    EXPECT_EQ(row.view().GetText(TextRole::Amount)->Value(), "x" + Core::FloatExtension::Format(1500.0))
        << "filled as an amount, not left as a kind without a view";
    EXPECT_FALSE(reward.Icon().empty()) << "its icon comes from the resource's data";
}

}  // namespace
}  // namespace Orvane::Features::GameResources
