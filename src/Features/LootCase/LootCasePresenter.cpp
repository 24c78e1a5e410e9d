/*
 * Runs the window that shows a dropped case's rewards and lets the player open it by advertisement
 * or purchase, and picks the rewards for the small preview. The model must be set before Bind,
 * which notes its grant count, fills the item list and wires the buttons. The button handlers
 * start an advertisement, send a purchase command or report a cancel, but grant nothing
 * themselves. RemoveCase compares the grant count with the noted one, so the case's fate depends
 * on the payout and not on which button closed the window.
 */
#include "Features/LootCase/LootCasePresenter.h"

#include <algorithm>
#include <numeric>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Ads/AdsModel.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/ItemsMerge/MergeCells.h"
#include "Features/LootCase/LootCaseModel.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::LootCase {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
namespace Cells = ItemsMerge::Cells;
namespace Layout = Game::UI::Layout;
namespace Looks = Game::UI::WindowLooks;

int32_t GetOrder(const GameReward::IReward& reward) {
    const auto* item = dynamic_cast<const GameReward::ItemReward*>(&reward);
    return item != nullptr ? item->district : 0;
}

// Sorts positions instead of the rewards, so the list keeps its order and the results index
// straight into it. Orders of 2, 0, 5 and 2 sort to positions 2, 0, 3, 1; with four rewards the
// preview shows positions 2 and 0 and sets andMore.
LootCaseBarPreview PreviewRewards(const GameReward::RewardList& rewards) {
    std::vector<int32_t> order(static_cast<std::size_t>(rewards.length));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&rewards](int32_t a, int32_t b) {
        return GetOrder(*rewards.data[a]) > GetOrder(*rewards.data[b]);
    });
    LootCaseBarPreview preview;
    preview.andMore = rewards.length > 3;
    // The lower of the two sizes also covers lists shorter than three, which resize would
    // otherwise pad with zeros, repeating the reward at position 0.
    order.resize(std::min<std::size_t>(order.size(), preview.andMore ? 2 : 3));
    preview.shown = std::move(order);
    return preview;
}

void LootCasePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Taken before the early return below, so RemoveCase has a starting count even when there is
    // no view to fill.
    grantsAtOpen_ = lootCaseModel != nullptr ? lootCaseModel->timesGranted : 0;
    if (root.view == nullptr || lootCaseModel == nullptr)
        return;
    StatefulComponent& window = *root.view;
    if (StatefulUI::ContainerReference* items = window.GetContainer(ContainerRole::Items);
        items != nullptr && items->container != nullptr && lootCaseModel->CachedRewards != nullptr) {
        GameReward::RewardList& rewards = *lootCaseModel->CachedRewards;
        // The callback refers to the cached list itself, so it must not run once GiveRewards or a
        // new Drop has released that list.
        items->container->SetData(
            context, rewards.length,
            [&rewards, &context](StatefulComponent& element, int32_t index) {
                // Item templates may nest the reward view in an inner component; without one, the
                // element itself is filled.
                if (StatefulComponent* reward = element.GetInnerComponent(StatefulUI::InnerComponentRole::Reward))
                    UI::UIExtensions::SetUpRewardView(context, *rewards.data[index], *reward);
                else
                    UI::UIExtensions::SetUpRewardView(context, *rewards.data[index], element);
            },
            true);
    }
    for (StatefulUI::ButtonReference& close : window.Buttons)
        if (close.Role == static_cast<int32_t>(ButtonRole::Close) && close.Button.Get() != nullptr) {
            // Listeners already on the button are dropped first, so a click runs only
            // CloseWithoutOpen and the cancel is reported before the window closes.
            close.Button->onClick.RemoveAllListeners();
            close.Button->onClick.AddListener([this] { CloseWithoutOpen(); });
        }
    const std::string_view key = lootCaseModel->Key();
    window.SetState(key == LootCaseKeys::GOLDEN_LOOT_CASE   ? StateRole::Epic
                    : key == LootCaseKeys::SILVER_LOOT_CASE ? StateRole::Rare
                                                            : StateRole::Common);
    // The offer key decides how the case is opened, and only the matching button gets a handler
    // here.
    if (lootCaseModel->staticData->offerKey.empty())
        Cells::OnClick(window, ButtonRole::Start, [this] { OpenWatchAd(); });
    else
        Cells::OnClick(window, ButtonRole::Claim, [this] { Purchase(); });
}

bool LootCasePresenter::RemoveCase() const {
    // If the window opened at a count of 2, a payout makes it 3 and the case may go; closing or a
    // failed advertisement leaves it at 2 and the case stays.
    return lootCaseModel != nullptr && lootCaseModel->timesGranted > grantsAtOpen_;
}

// Closes the window whether or not an advertisement could start. Cached rewards are required
// first, because GiveRewards would pay nothing without them.
void LootCasePresenter::OpenWatchAd() {
    if (ctx == nullptr || lootCaseModel == nullptr)
        return;
    // The payout grants the case (GiveRewards); until then it stays in the world.
    if (Ads::AdsModel* ads = Ads::AdsRepository::Find(*ctx);
        ads != nullptr && ads->CanWatch(*ctx) && lootCaseModel->HasCachedRewards())
        ads->Watch(*ctx, lootCaseModel);
    Close(*ctx);
}

void LootCasePresenter::Purchase() {
    if (ctx == nullptr || lootCaseModel == nullptr)
        return;
    // Without a store to sell the offer the window stays open and nothing is bought.
    if (ctx->GetBin<Core::ICommandRunner<LootCasePurchaseCommand>*>().elems.length == 0)
        return;
    Core::ExecuteImmediate(*ctx, LootCasePurchaseCommand{{}, lootCaseModel->staticData->offerKey});
    Close(*ctx);
}

// Reports the cancel and closes, leaving the model untouched, so RemoveCase does not turn true
// through it. Without a model there is no key to report and the window just closes.
void LootCasePresenter::CloseWithoutOpen() {
    if (ctx == nullptr)
        return;
    if (lootCaseModel != nullptr)
        Core::ExecuteImmediate(*ctx, Analytics::AnalyticsCommand::CreateLootCaseAction(
                                         lootCaseModel->Key(), LootCaseAnalyticsActions::CANCEL, *ctx));
    Close(*ctx);
}

// Builds the window's layout in code; the roles given here are the ones Bind looks up, so the two
// must change together.
void BuildLootCaseWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = Game::UI::BuildWindowRoot(root);
    Engine::Transform* panel = Game::UI::DimmedPanel(view, {900.0f, 560.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    auto* caption = header->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "LOOT_CASE");
    Layout::TopBar(*header, 90.0f, 10.0f, 100.0f);
    Game::UI::Style(*caption, 48.0f, Looks::Accent, true);
    StatefulUI::ContainerView& items = view.Container(ContainerRole::Items, "Items", LootCasePresenter::ItemKey, panel);
    Layout::Stretch(items.gameObject(), {.left = 40.0f, .top = 120.0f, .right = 40.0f, .bottom = 150.0f});
    // Side insets of 40 on a 900-wide panel leave 820, enough for five 150-wide cells with four
    // gaps of 12 (798).
    Layout::Grid(items.gameObject(), {150.0f, 150.0f}, {12.0f, 12.0f});
    // Start and Claim share one position, as a case is opened by one or the other.
    Game::UI::WideButton(view, ButtonRole::Start, "Start", panel, "WATCH_AD", {-200.0f, 70.0f}, Looks::Accent);
    Game::UI::WideButton(view, ButtonRole::Claim, "Claim", panel, "BUY", {-200.0f, 70.0f}, Looks::Accent);
    Game::UI::WideButton(view, ButtonRole::Close, "Close", panel, "CLOSE", {200.0f, 70.0f}, Looks::Close);
    // Declares the three states that Bind chooses between by case key.
    for (StateRole state : {StateRole::Common, StateRole::Rare, StateRole::Epic})
        view.State(state);
}

}  // namespace Orvane::Features::LootCase
