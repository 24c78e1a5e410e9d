/*
 * Fills the hire window's two lists and builds the object trees of the window and of its two kinds
 * of item. Bind hooks the presenter to the queue bin and to the resources: a change in resources
 * refills the unit list, while an add or remove in the bin touches a single queue item. The
 * buttons call the repository, and the queue list follows through the bin callbacks, so no click
 * handler edits the list itself. Builders and presenter meet only in the role values, so a role
 * looked up here has to be one that a builder created.
 */
#include "Features/GangHire/Private/GangUnitHirePresenter.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GangHire/GangHireRepository.h"
#include "Game/CheatVariables.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::GangHire {

namespace {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

// Every button of the role gets `action` as its one listener.
template <class Action>
void OnClick(StatefulUI::StatefulComponent& c, ButtonRole role, Action action, bool interactable = true) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get()) {
            // An item that is filled again would otherwise keep its earlier action as well, and
            // one click would run both.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
            button->interactable = interactable;
        }
}

}  // namespace

void GangUnitHirePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    bin = &context.GetBin<GangHireQueueModel*>();
    Core::SubOnAdd(*bin, static_cast<Core::IOnBinAddElem<GangHireQueueModel*>*>(this));
    Core::SubOnRemove(*bin, static_cast<Core::IOnBinRemoveElem<GangHireQueueModel*>*>(this));
    // Leave is tied to the subscription list, so the bin gives up its pointers to this presenter
    // when that list is disposed. Left in the bin, they would be called after the presenter is
    // gone.
    subscriptions.emplace_back([this] { Leave(); });
    UI::UIExtensions::BindCloseButtons(*this, context);
    if (auto* resources = context.Find<GameResources::ResourcesRepository>())
        Subscribe<void>(*resources, [this] { Refresh(); });
    // The bin callbacks report only changes, so hires queued before the window was bound need this
    // one full fill.
    UpdateQueue();
}

// A null bin marks the presenter as detached: a second call returns at once, and UpdateQueue does
// nothing from then on.
void GangUnitHirePresenter::Leave() {
    if (bin == nullptr)
        return;
    Core::UnSubOnAdd(*bin, static_cast<Core::IOnBinAddElem<GangHireQueueModel*>*>(this));
    Core::UnSubOnRemove(*bin, static_cast<Core::IOnBinRemoveElem<GangHireQueueModel*>*>(this));
    bin = nullptr;
}

// Refills the whole unit list, because a change in resources can alter both the colours of a price
// and whether its Add button can be pressed. Returns quietly while there is no view or no Items
// container.
void GangUnitHirePresenter::Refresh() {
    StatefulUI::ContainerReference* items = nullptr;
    if (view == nullptr || view->view == nullptr || !view->view->TryGetContainer(ContainerRole::Items, items) ||
        items->container == nullptr)
        return;
    Core::GameContext& context = *ctx;
    auto* resources = context.Find<GameResources::ResourcesRepository>();
    auto* hire = context.Find<GangHireRepository>();
    Core::KeyBin<GangUnitModel*>& units = context.GetKeyBin<GangUnitModel*>();
    items->container->SetData(
        context, units.iteration.length,
        [&](StatefulUI::StatefulComponent& item, int32_t index) {
            const GangUnitConfig& unit = *Core::GetByIndex(units, index)->staticData;
            // The config's entries are copied into a rented list that serves both the
            // affordability check and the price text. It goes back to the pool after those two, so
            // the click handler must not capture it.
            std::unique_ptr<GameResources::CostList> cost = Core::ListPool<GameResources::ResourceData>::Rent();
            for (const GameResources::ResourceData& entry : unit.cost)
                cost->data[Core::Add(*cost)] = entry;
            // Without a resources repository nothing counts as affordable: Add is disabled and no
            // price is written.
            const bool affordable = resources != nullptr && resources->IsEnough(*cost);
            // The click handler outlives this fill, so it holds its own copy of the key instead of
            // a reference into the config.
            const std::string key = unit.key;
            OnClick(
                item, ButtonRole::Add,
                [hire, key] {
                    if (hire != nullptr)
                        hire->AddToQueue(key, Game::CheatVariables::TotalSeconds());
                },
                affordable);
            if (resources != nullptr)
                item.SetText(TextRole::UpgradeCost, GameResources::ToColoredCost(*cost, *resources, false, false).View());
            Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
            item.SetText(TextRole::Timer, fmt::format("{}s", unit.productionTime));
            item.SetText(TextRole::Value, fmt::format("{} HP: {} DAMAGE: {}", unit.key, Core::FloatExtension::Format(unit.hp),
                                                      Core::FloatExtension::Format(unit.damage)));
            StatefulUISupport::SetImage(item, ImageRole::Icon, unit.iconKey, context);
        },
        true);
}

// Shared by the full fill and the single add, so both kinds of item behave alike. The item follows
// its model through the two subscriptions: when the hire subsystem writes processing or
// remainingTime, the state or the text changes without a refill of the list.
void GangUnitHirePresenter::SetUpQueueItem(StatefulUI::StatefulComponent& item, GangHireQueueModel& model) {
    auto* hire = ctx->Find<GangHireRepository>();
    GangHireQueueModel* queued = &model;
    // A cancelled head must not hand its elapsed time to the next hire, hence true: cancelled 20
    // seconds into its wait, it still leaves the next one its full production time.
    OnClick(item, ButtonRole::Cancel, [hire, queued] {
        if (hire != nullptr)
            hire->RemoveAt(*queued, true, Game::CheatVariables::TotalSeconds());
    });
    StatefulUISupport::SetImage(item, ImageRole::Icon, model.staticData->iconKey, *ctx);
    StatefulUI::StatefulComponent* shown = &item;
    Subscribe<bool>(*model.processing, [shown](const bool&, const bool& processing) {
        shown->SetState(processing ? StateRole::Active : StateRole::Inactive);
    });
    Subscribe<int64_t>(*model.remainingTime, [shown](const int64_t&, const int64_t& seconds) {
        shown->SetText(TextRole::Value, fmt::format("{}s", seconds));
    });
}

// Fills the queue in the order of the bin, so that an item's index is also its model's index.
// OnBinAddElem and OnBinRemoveElem build on that match.
void GangUnitHirePresenter::UpdateQueue() {
    StatefulUI::ContainerReference* queue = nullptr;
    if (view == nullptr || view->view == nullptr || !view->view->TryGetContainer(ContainerRole::Queue, queue) ||
        queue->container == nullptr || bin == nullptr)
        return;
    queue->container->SetData(*ctx, bin->elems, [this](StatefulUI::StatefulComponent& item, GangHireQueueModel* model) {
        SetUpQueueItem(item, *model);
    });
}

void GangUnitHirePresenter::OnBinAddElem(GangHireQueueModel* const& model) {
    StatefulUI::ContainerReference* queue = nullptr;
    if (view != nullptr && view->view != nullptr && view->view->TryGetContainer(ContainerRole::Queue, queue) &&
        queue->container != nullptr)
        queue->container->AddElement(*ctx, model, [this](StatefulUI::StatefulComponent& item, GangHireQueueModel* added) {
            SetUpQueueItem(item, *added);
        });
}

// The index is the model's place in the bin, which is also the place of its item as long as the
// list has followed each add and remove. That is why the model itself is not needed.
void GangUnitHirePresenter::OnBinRemoveElem(GangHireQueueModel* const&, int32_t index) {
    StatefulUI::ContainerReference* queue = nullptr;
    if (view != nullptr && view->view != nullptr && view->view->TryGetContainer(ContainerRole::Queue, queue) &&
        queue->container != nullptr)
        queue->container->RemoveElement(*ctx, index);
}

void BuildGangUnitHireWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {900.0f, 900.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 110.0f, 15.0f, 100.0f);
    UI::Label(header->transform(), "GANG", 56.0f, Looks::Accent);
    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", GangUnitHirePresenter::UnitItemKey, panel);
    // On the 900 high panel Items runs from 120 to 480 below the top (900 - 420), and Queue from
    // 520 to 740 (900 - 160). That leaves 40 between the lists, so a change to one inset has to be
    // matched in the other list.
    Layout::Stretch(items.gameObject(), {.left = 40.0f, .top = 120.0f, .right = 40.0f, .bottom = 420.0f});
    Layout::Column(items.gameObject(), 12.0f);
    StatefulUI::ContainerView& queue =
        view.Container(ContainerRole::Queue, "Queue", GangUnitHirePresenter::QueueItemKey, panel);
    Layout::Stretch(queue.gameObject(), {.left = 40.0f, .top = 520.0f, .right = 40.0f, .bottom = 160.0f});
    Layout::Row(queue.gameObject(), 12.0f);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildGangUnitItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // The width of 820 is the panel's 900 less the two side insets of 40, so a row spans the Items
    // list.
    Layout::Pin(root, Layout::TopLeft, {820.0f, 96.0f});
    Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {72.0f, 72.0f}, {48.0f, 0.0f});
    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    // The insets leave 820 - 96 - 360 = 364 for the text, between the icon on the left and the
    // timer and Add button on the right.
    Layout::Stretch(value.gameObject(), {.left = 96.0f, .right = 360.0f});
    UI::Style(value, 30.0f, Looks::Text, false);
    Engine::RichText& timer = item.Text(TextRole::Timer, "Timer");
    Layout::Pin(timer.gameObject(), Layout::Right, {100.0f, 60.0f}, {-290.0f, 0.0f});
    UI::Style(timer, 30.0f, Looks::Text, true);
    Engine::Button& add = item.Button(ButtonRole::Add, "Add");
    Layout::Pin(add.gameObject(), Layout::Right, {220.0f, 80.0f}, {-120.0f, 0.0f});
    add.targetGraphic = &Fill(add.gameObject(), Looks::Accent);
    // The price is a child of the Add button and stretched over it, so it shows on the button's
    // face and moves with it.
    Engine::RichText& cost = item.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &add.transform());
    Layout::Stretch(cost.gameObject());
    UI::Style(cost, 28.0f, Looks::TextDark, true);
}

void BuildGangQueueItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Layout::Pin(root, Layout::TopLeft, {120.0f, 160.0f});
    Fill(root, Looks::Row);
    // An item starts out Inactive; the presenter switches it to Active when the subsystem sets
    // processing on its hire.
    item.InitialState(StateRole::Inactive);
    item.State(StateRole::Active);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Top, {96.0f, 96.0f}, {0.0f, -56.0f});
    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    Layout::Pin(value.gameObject(), Layout::Bottom, {120.0f, 40.0f}, {0.0f, 50.0f});
    UI::Style(value, 26.0f, Looks::Text, true);
    Engine::Button& cancel = item.Button(ButtonRole::Cancel, "Cancel");
    Layout::Pin(cancel.gameObject(), Layout::TopRight, {40.0f, 40.0f}, {-20.0f, -20.0f});
    cancel.targetGraphic = &Fill(cancel.gameObject(), Looks::Close);
}

}  // namespace Orvane::Features::GangHire
