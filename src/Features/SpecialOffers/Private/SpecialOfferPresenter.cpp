/*
 * Fills the special offer window from the active offer, keeps it current while it is open, and
 * builds the window and its two kinds of cell. Bind looks up the offer, wires the buttons,
 * subscribes to its expiry and time left, and sorts its rewards into two grids. The builders
 * create the elements under the roles that Bind looks up, so a role changed on one side must
 * change on the other. The lock on the close buttons runs beside this as a task, and the opening
 * counter tells a stale task from the current one.
 */
#include "Features/SpecialOffers/Private/SpecialOfferPresenter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/SpecialOffers/SpecialOffersModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/Store/StoreListener.h"
#include "Game/UI/Layout.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::SpecialOffers {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

void SpecialOfferPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Counted before the early return below, so even an opening without an offer makes older
    // unlock tasks give up.
    ++opening_;
    SpecialOffersModel* offers = SpecialOffersRepository::Find(context);
    offer = offers != nullptr ? offers->ActiveOffer() : nullptr;
    if (root.view == nullptr || offer == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Core::GameContext* ctx = &context;

    // A purchase, through GiveReward, and the time running out, through UpdateExpiry, both set
    // expired, so this one subscription closes the window for either. Only the change from false
    // to true counts, and Opened keeps a closed window from being closed again.
    Subscribe<bool>(*offer->data->expired, [this, ctx](const bool& before, const bool& now) {
        if (!before && now && Opened)
            if (auto* module = ctx->Find<UI::UIModule>())
                module->Close(*this, *ctx);
    });
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(window, ButtonRole::Close))
        if (Engine::Button* button = reference->Button.Get()) {
            button->interactable = false;
            // If the view is bound again, the earlier listener would otherwise remain and one tap
            // would call Close twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, ctx] {
                if (auto* module = ctx->Find<UI::UIModule>())
                    module->Close(*this, *ctx);
            });
        }
    Engine::Forget(UnlockCloseLater(opening_));
    if (StatefulUI::ButtonReference* buy = window.GetButton(ButtonRole::ItemAction))
        if (Engine::Button* button = buy->Button.Get()) {
            button->onClick.RemoveAllListeners();
            // The listener keeps this offer's pointer instead of reading the field, so the button
            // buys the offer whose price is shown even if the field changes.
            button->onClick.AddListener([model = offer, ctx] { model->InitiatePurchase(*ctx); });
        }
    window.SetText(TextRole::Title, offer->staticData->title);
    window.SetText(TextRole::UpgradeCost, Store::PriceText(context, offer->ProductId()));
    // UpdateExpiry writes remainingTime while the offer is active, and that drives the countdown.
    Subscribe<int64_t>(offer->remainingTime, [view = &window](const int64_t&, const int64_t& seconds) {
        view->SetText(TextRole::Timer, Core::FloatExtension::TimeString(seconds));
    });

    // The rented list owns the rewards; items and resources only point into it, so it must stay
    // here until both containers are filled.
    std::unique_ptr<Game::RewardList> rewards = offer->GetRewards(context);
    std::vector<Game::IReward*> items;
    std::vector<Game::IReward*> resources;
    // Item rewards go to one grid and the rest, money and stones, to the other, both in the
    // config's order, so the weapon comes first.
    for (int32_t i = 0; i < rewards->length; ++i) {
        Game::IReward* reward = rewards->data[i].get();
        if (reward == nullptr)
            continue;
        (dynamic_cast<GameReward::ItemReward*>(reward) != nullptr ? items : resources).push_back(reward);
    }
    const auto* rarities = context.Find<UI::RaritiesConfig>();
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Items))
        list->container->SetData(
            context, static_cast<int32_t>(items.size()),
            [&items, rarities, ctx](StatefulComponent& element, int32_t index) {
                // The split above let only ItemReward objects into this vector, which is what
                // makes the static cast valid.
                auto& item = static_cast<GameReward::ItemReward&>(*items[static_cast<size_t>(index)]);
                item.Construct(*ctx);
                StatefulUISupport::SetImage(element, ImageRole::SlotIcon, item.Icon(), *ctx);
                element.SetState(StateRole::Item);
                if (StatefulComponent* stars = element.GetInnerComponent(InnerComponentRole::Stars))
                    stars->SetState(StateRole::Inactive);
                // Without the rarity table, or an entry for the tier, the cell gets neither colour
                // nor amount text here, but its icon is already set.
                if (rarities == nullptr)
                    return;
                // The colour is keyed by the tier less one, kept within 0 to 15: tier 11 looks up
                // 10, tier 0 looks up 0 and tier 20 looks up 15.
                const auto found =
                    rarities->find(static_cast<Game::Rarity>(std::clamp(item.district - 1, 0, 15)));
                if (found == rarities->end())
                    return;
                if (StatefulUI::ImageReference* background = element.GetImage(ImageRole::Background))
                    if (Engine::Image* image = background->Image.Get())
                        image->color = found->second.color;
                element.SetText(TextRole::Amount,
                                Core::StringUtils::GetRoman(static_cast<int32_t>(item.Rarity()) + 1));
            },
            true);
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Resources))
        list->container->SetData(
            context, static_cast<int32_t>(resources.size()),
            [&resources, ctx](StatefulComponent& element, int32_t index) {
                Game::IReward& reward = *resources[static_cast<size_t>(index)];
                reward.Construct(*ctx);
                StatefulUISupport::SetImage(element, ImageRole::Icon, reward.Icon(), *ctx);
                element.SetText(TextRole::Value, Core::FloatExtension::Format(reward.Amount()));
            },
            true);
    // Released last, because the fill callbacks refer to the local vectors, whose pointers lead
    // into this list.
    Core::ListPool<Game::Reward>::Release(std::move(rewards));
}

// Suppose opening 1 closes after one second and opening 2 follows half a second later. If the
// first task is still waiting, it wakes at 2.0, compares 1 with 2 and leaves; the second unlocks
// the buttons at 3.5.
Engine::Task<void> SpecialOfferPresenter::UnlockCloseLater(int32_t opening) {
    co_await Engine::Delay(CloseLockSeconds, cts.Token());
    // A later opening keeps its own lock.
    if (opening != opening_ || !Opened || view == nullptr || view->view == nullptr)
        co_return;
    // Looked up again after the wait, since button pointers kept from before it could be out of
    // date.
    for (StatefulUI::ButtonReference* reference :
         StatefulUISupport::GetButtons(*view->view, ButtonRole::Close))
        if (Engine::Button* button = reference->Button.Get())
            button->interactable = true;
}

// The item grid takes 600 - 140 - 290 = 170 of the panel's height and ends at 310, ten above the
// resource grid, which takes 600 - 320 - 210 = 70. Changing one inset means checking its
// neighbour.
void BuildSpecialOfferWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {900.0f, 600.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, panel);
    Layout::TopBar(title.gameObject(), 60.0f, 20.0f, 90.0f);
    UI::Style(title, 40.0f, Looks::Accent, true);
    Engine::RichText& timer = view.Text(TextRole::Timer, "Timer", {}, panel);
    Layout::TopBar(timer.gameObject(), 40.0f, 85.0f, 90.0f);
    UI::Style(timer, 26.0f, Looks::Text, true);
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", SpecialOfferPresenter::ItemKey, panel);
    Layout::Stretch(items.gameObject(), {.left = 40.0f, .top = 140.0f, .right = 40.0f, .bottom = 290.0f});
    Layout::Grid(items.gameObject(), {150.0f, 150.0f}, {14.0f, 0.0f});
    StatefulUI::ContainerView& resources =
        view.Container(ContainerRole::Resources, "Resources", SpecialOfferPresenter::ResourceKey, panel);
    Layout::Stretch(resources.gameObject(), {.left = 40.0f, .top = 320.0f, .right = 40.0f, .bottom = 210.0f});
    Layout::Grid(resources.gameObject(), {230.0f, 60.0f}, {14.0f, 0.0f});
    Engine::Button& buy =
        UI::WideButton(view, ButtonRole::ItemAction, "Buy", panel, "", {0.0f, 80.0f}, Looks::Accent);
    // A child of the buy button, stretched over it, so the price serves as the button's caption.
    Engine::RichText& price = view.Text(TextRole::UpgradeCost, "Price", {}, &buy.transform());
    Layout::Stretch(price.gameObject());
    UI::Style(price, 30.0f, Looks::TextDark, true);
}

// The 150 by 150 size matches the item grid's cells in the window, so change both together.
void BuildSpecialOfferItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Layout::Pin(root, Layout::TopLeft, {150.0f, 150.0f});
    Engine::Image& background = item.Image(ImageRole::Background, "Background");
    // This colour stays when Bind finds no rarity entry for the item.
    background.color = Looks::Row;
    Layout::Stretch(background.gameObject());
    Engine::Image& icon = item.Image(ImageRole::SlotIcon, "SlotIcon");
    Layout::Stretch(icon.gameObject(), 18.0f);
    Engine::RichText& tier = item.Text(TextRole::Amount, "Amount");
    Layout::Pin(tier.gameObject(), Layout::TopLeft, {60.0f, 30.0f}, {36.0f, -18.0f});
    UI::Style(tier, 22.0f, Looks::Text, false);
    StatefulComponent& stars = item.Inner(InnerComponentRole::Stars, "Stars");
    // Bind sets this state on the stars and Item on the cell, so both are declared here.
    StatefulUI::ViewBuilder(stars).State(StateRole::Inactive);
    item.State(StateRole::Item);
}

// Sized like the resource grid's cells, 230 by 60.
void BuildSpecialOfferResource(Engine::GameObject& root) {
    StatefulUI::ViewBuilder resource(root);
    Layout::Pin(root, Layout::TopLeft, {230.0f, 60.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = resource.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {44.0f, 44.0f}, {30.0f, 0.0f});
    Engine::RichText& value = resource.Text(TextRole::Value, "Value");
    Layout::Stretch(value.gameObject(), {.left = 60.0f, .right = 8.0f});
    UI::Style(value, 26.0f, Looks::Text, false);
}

}  // namespace Orvane::Features::SpecialOffers
