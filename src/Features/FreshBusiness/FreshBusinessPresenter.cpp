/*
 * Builds the production window's object tree and connects it to a business model. The Build
 * functions lay out the parts and give them roles; Bind later finds the parts by those roles,
 * gives the buttons and the slider their actions and subscribes the texts to the model's values. A
 * control only calls the model, and the screen changes when the model's values report back. Wallet
 * changes lead to Refresh, which fills the upgrade rows again. The callbacks keep raw pointers to
 * the model and the context, so both must outlive them.
 */
#include "Features/FreshBusiness/FreshBusinessPresenter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/User/UserRepository.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Core::FloatExtension;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::SliderRole;
using StatefulUI::StatefulComponent;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Style;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

// One quick choice of the restock weight, shown as a button in the Buttons container.
struct Preset {
    const char* label;
    // A phrase key; the label is its fallback.
    bool localised;
    // Passed to SetWeight as a fraction of one: the "25%" button sends 0.25 and "MAX" sends 1.
    float weight;
};
// Bind uses the container's item index as the index here, so this order is the order of the
// buttons, and the array's size sets how many are made.
constexpr Preset Presets[] = {
    {"10%", false, 0.1f}, {"25%", false, 0.25f}, {"50%", false, 0.5f}, {"MAX", true, 1.0f}};

// Every button of the role gets `action` as its one listener, whatever an earlier opening left.
template <class Action>
void SetClicks(StatefulComponent& c, ButtonRole role, Action action) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get()) {
            // Rows are filled again at each wallet change. Without this removal the listeners
            // would pile up, and one click would run the action several times.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
        }
}

// Applies to each button that carries the role; a reference whose button is absent is skipped.
void SetInteractable(StatefulComponent& c, ButtonRole role, bool interactable) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get())
            button->interactable = interactable;
}

// The rich-text picture of a resource, by its key.
std::string SpriteTag(std::string_view key) {
    return "<sprite=\"" + std::string(key) + "\" index=0>";
}

// Leaves the pane's picture as it is when the context has no resource repository or the resource
// has no static data.
void SetResourceIcon(StatefulComponent& pane, std::string_view resource, Core::GameContext& ctx) {
    auto* resources = ctx.Find<GameResources::ResourcesRepository>();
    if (resources == nullptr)
        return;
    const GameResources::ResourceModel& model = resources->ModelOf(resource);
    if (model.staticData != nullptr)
        StatefulUISupport::SetImage(pane, ImageRole::Icon, model.staticData->icon, ctx);
}

// Writes all the changing parts of one row: picture, price, texts, button state and click. It can
// run any number of times on the same row, and must set each part in both the maxed and the
// upgradable case, because the row may still show an earlier state.
void FillUpgradeItem(StatefulComponent& item, FreshBusinessUpgradeModel& line, Core::GameContext& ctx) {
    const FreshBusinessUpgradeConfig& config = *line.staticData;
    StatefulUISupport::SetImage(item, ImageRole::Icon, config.icon, ctx);
    const int32_t level = line.Level();
    // Read once, so the price and the title below agree on whether a next level exists. At the
    // maximum no cost is asked for and no next value is shown.
    const bool atMax = line.IsMaxLevel();
    if (atMax) {
        item.SetText(TextRole::UpgradeCost, StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX"));
    } else {
        std::unique_ptr<GameResources::CostList> cost = line.GetUpgradeCost();
        // Copied into a string of its own, because the view comes from a temporary that ends with
        // this statement.
        const std::string price = std::string(
            GameResources::ToColoredCost(*cost, GameResources::ResourcesRepository::Of(ctx), false, false)
                .View());
        // The row owns the cost list it was given, so it hands the list back to the pool once the
        // price text no longer needs it.
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
        item.SetText(TextRole::UpgradeCost,
                     StatefulUI::LocalizationUtils::GetPhrase("UPGRADE", "UPGRADE") + "\n" + price);
    }

    // Falls back to the stat's own name when the config's phrase is not found.
    const std::string name =
        StatefulUI::LocalizationUtils::GetPhrase(config.locKey, Core::GetName(config.statType));
    const std::string current = line.statModifier->ToString();
    // Name on the first line, value on the second. At level 3 of 10 the second line holds the
    // current value, an arrow and, in green, the value for level 4; at level 10 it holds the
    // current value alone.
    item.SetText(TextRole::Title, atMax ? name + "\n" + current
                                        : name + "\n" + current + " > <color=#03D470>" +
                                              line.statModifier->NextLevelValue(level + 1) + "</color>");
    item.SetText(TextRole::Level, std::to_string(level) + "/" + std::to_string(config.maxLevel));

    // Worked out again on each fill, so the button follows the wallet as it changes.
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(item, ButtonRole::Upgrade))
        if (Engine::Button* button = reference->Button.Get())
            button->interactable = line.CanUpgrade(ctx, true, false);
    // The click runs long after this call has returned, so it keeps pointers to the context and
    // the line, not to anything local.
    Core::GameContext* c = &ctx;
    FreshBusinessUpgradeModel* shown = &line;
    SetClicks(item, ButtonRole::Upgrade, [c, shown] {
        UI::UIExtensions::PlayCloseSound(*c);
        // The level before the attempt is what tells a purchase from a refusal: 3 then 4 counts as
        // one upgrade, 3 then 3 counts as none.
        const int32_t before = shown->Level();
        shown->TryUpgrade(*c, true);
        // A price short in a buyable resource opens its store window and buys nothing: no activity.
        if (shown->Level() <= before)
            return;
        // The activity count is optional: without a user repository or a user model the upgrade
        // still stands and is simply not counted.
        if (auto* users = c->Find<User::UserRepository>(); users != nullptr && users->model)
            users->model->upgradeActivityLastMinute += 1;
    });
}

}  // namespace

// Runs once the window's tree exists. The static parts are set directly, and the live ones through
// subscriptions made with Subscribe.
void FreshBusinessPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Comes before the early return, so that the window can be closed even when it has no model to
    // show.
    UI::UIExtensions::BindCloseButtons(*this, context);
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    FreshBusinessModel* m = model;
    Core::GameContext* c = &context;
    const FreshBusinessConfig& config = *m->staticData;

    if (StatefulUI::ContainerReference* buttons = nullptr;
        window.TryGetContainer(ContainerRole::Buttons, buttons) && buttons->container != nullptr)
        buttons->container->SetData(
            context, static_cast<int32_t>(std::size(Presets)),
            [c, m](StatefulComponent& item, int32_t index) {
                // The reference is to the constant table; the click below takes its own copy of
                // the weight.
                const Preset& preset = Presets[index];
                item.SetText(TextRole::Title, preset.localised ? StatefulUI::LocalizationUtils::GetPhrase(
                                                                     preset.label, preset.label)
                                                               : std::string(preset.label));
                SetClicks(item, ButtonRole::ItemAction, [c, m, weight = preset.weight] {
                    UI::UIExtensions::PlayCloseSound(*c);
                    // Only the model is told. The slider and the weight text move through their
                    // own subscriptions further down.
                    m->SetWeight(weight, *c);
                });
            },
            true);

    // Neither click redraws anything, since the stock and the produced amount are texts that
    // follow the model's values.
    SetClicks(window, ButtonRole::Restock, [c, m] { m->Restock(*c); });
    SetClicks(window, ButtonRole::Collect, [c, m] { m->NewCollect(*c, true); });
    // The callbacks test this handle before each use, so a change that arrives when the component
    // is gone is skipped.
    Engine::Handle<StatefulComponent> shown(&window);
    // Whether there is enough to collect depends on the processed amount, so the button's state is
    // asked for again whenever that amount changes.
    Subscribe<double>(*m->data->processed, [shown, m](const double&, const double&) {
        if (StatefulComponent* view = shown.Get())
            SetInteractable(*view, ButtonRole::Collect, m->CanCollect());
    });
    // This text follows the weighted value, while the slider below follows the weight itself.
    Subscribe<double>(m->weightedValue, [shown](const double&, const double& now) {
        if (StatefulComponent* view = shown.Get())
            view->SetText(TextRole::Weight, FloatExtension::Format(now));
    });

    if (StatefulUI::SliderReference* reference = window.GetSlider(SliderRole::Weight);
        reference != nullptr && reference->Slider.Get() != nullptr) {
        Engine::Handle<Engine::Slider> slider = reference->Slider;
        // Clears listeners from an earlier opening, as SetClicks does for buttons, so that one
        // drag sets the weight once.
        slider->onValueChanged.RemoveAllListeners();
        slider->onValueChanged.AddListener([c, m](float value) { m->SetWeight(value, *c); });
        // Follows the weight without raising its own change, so a preset does not echo back.
        Subscribe<double>(*m->data->weight, [slider](const double&, const double& now) {
            if (Engine::Slider* s = slider.Get())
                s->SetValueWithoutNotify(static_cast<float>(now));
        });
    }

    window.SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase(config.locKey));
    // Each wallet change runs every listener of the wallet, so one subscription is enough here.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this, shown, c] {
        if (StatefulComponent* view = shown.Get())
            Refresh(*c, *view);
    });

    // Held by reference in the callbacks below, so these stats must stay in place for as long as
    // the subscriptions last.
    Core::Stat& speed = m->GetStat(Core::StatType::Speed);
    Core::Stat& efficiency = m->GetStat(Core::StatType::Efficiency);
    Core::Stat& capacity = m->GetStat(Core::StatType::Capacity);
    // A window without this pane is accepted: its picture and its subscriptions are left out
    // together.
    if (StatefulComponent* consumed = window.GetInnerComponent(InnerComponentRole::ConsumedResource)) {
        SetResourceIcon(*consumed, config.innerRes, context);
        Engine::Handle<StatefulComponent> pane(consumed);
        // Input used per second is the input needed for one unit of speed times the speed. With a
        // coefficient of 2 and a speed of 5, the pane shows a rate of 10 with a minus sign.
        Subscribe<double>(speed, [pane, m, &speed](const double&, const double&) {
            if (StatefulComponent* view = pane.Get())
                view->SetText(TextRole::Production,
                              "-" + FloatExtension::Format(m->resFromCoef.Value() * speed.Value()) + "/s");
        });
        // The stock against the capacity: a bought Capacity level shows at once, not at the next second.
        auto stock = [pane, m, &capacity] {
            if (StatefulComponent* view = pane.Get())
                view->SetText(TextRole::Value, FloatExtension::Format(m->data->inStock->Value()) + "/" +
                                                   FloatExtension::Format(capacity.Value()));
        };
        // The text joins two values, so a change of either one has to redraw it.
        Subscribe<double>(*m->data->inStock, [stock](const double&, const double&) { stock(); });
        Subscribe<double>(capacity, [stock](const double&, const double&) { stock(); });
    }
    if (StatefulComponent* produced = window.GetInnerComponent(InnerComponentRole::ProducedResource)) {
        SetResourceIcon(*produced, config.outRes, context);
        Engine::Handle<StatefulComponent> pane(produced);
        // Output per second is speed times efficiency: 5 and 3 give 15 with a plus sign. Both
        // stats are subscribed to below, as either changes the product.
        auto production = [pane, &speed, &efficiency] {
            if (StatefulComponent* view = pane.Get())
                view->SetText(TextRole::Production,
                              "+" + FloatExtension::Format(speed.Value() * efficiency.Value()) + "/s");
        };
        Subscribe<double>(speed, [production](const double&, const double&) { production(); });
        Subscribe<double>(efficiency, [production](const double&, const double&) { production(); });
        Subscribe<double>(*m->data->processed, [pane](const double&, const double& now) {
            if (StatefulComponent* view = pane.Get())
                view->SetText(TextRole::Value, FloatExtension::Format(now));
        });
    }
    // The exchange rate, input on the left and output on the right. With a coefficient of 2 and an
    // efficiency of 3 it reads 2 of the consumed resource for 3 of the produced one, the same
    // ratio as the 10 and 15 per second in the panes.
    Subscribe<double>(efficiency, [shown, m, &config](const double&, const double& now) {
        if (StatefulComponent* view = shown.Get())
            view->SetText(TextRole::Rate, FloatExtension::Format(m->resFromCoef.Value()) +
                                              SpriteTag(config.innerRes) + "=" + FloatExtension::Format(now) +
                                              SpriteTag(config.outRes));
    });
}

// Reached from the wallet subscription in Bind. It returns without touching anything when there is
// no model or no Upgrades container.
void FreshBusinessPresenter::Refresh(Core::GameContext& context, StatefulComponent& window) {
    if (model == nullptr)
        return;
    StatefulUI::ContainerReference* upgrades = nullptr;
    if (!window.TryGetContainer(ContainerRole::Upgrades, upgrades) || upgrades->container == nullptr)
        return;
    FreshBusinessModel* m = model;
    // A stat only marks itself dirty when a bought level changes its modifier and tells its listeners at
    // the next read; read them here, after the payment, so the rates show the new level at once.
    for (Core::StatType type : {Core::StatType::Speed, Core::StatType::Efficiency, Core::StatType::Capacity})
        m->GetStat(type).Value();
    StatefulUI::BaseContainerView& list = *upgrades->container;
    const auto lines = static_cast<int32_t>(m->upgrades.size());
    // Every wallet change re-prices the list: the rows it shows already are filled again where they stand,
    // so the list keeps its layout and takes nothing from the pool.
    if (list.instancesNum == lines && list.instances.length == lines) {
        // Row i shows upgrade line i, the same pairing SetData uses below. A row whose component
        // is gone is passed over.
        for (int32_t i = 0; i < lines; ++i)
            if (StatefulComponent* item = list.instances.data[i].Get())
                FillUpgradeItem(*item, *m->upgrades[static_cast<std::size_t>(i)], context);
        return;
    }
    // Taken when the number of rows and lines differ, for example an empty list and four lines.
    // Both paths use the same fill function, so a new row and a reused one show the same things.
    list.SetData(
        context, lines,
        [m, &context](StatefulComponent& item, int32_t index) {
            FillUpgradeItem(item, *m->upgrades[static_cast<std::size_t>(index)], context);
        },
        true);
}

namespace {

// Returns the button unplaced, and the caller pins it.
Engine::Button& CaptionedButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                                Engine::Transform* parent, const char* caption, const Engine::Color& color) {
    Engine::Button& button = view.Button(role, name, parent);
    button.targetGraphic = &Fill(button.gameObject(), color);
    UI::Label(button.transform(), caption, 34.0f, Looks::TextDark);
    return button;
}

// A pane of one resource: its picture, the rate it moves at and the amount held.
void BuildResourcePane(StatefulUI::ViewBuilder& view, InnerComponentRole role, const char* name,
                       Engine::Transform* parent, Engine::Vector2 offset) {
    StatefulComponent& pane = view.Inner(role, name, parent);
    Layout::Pin(pane.gameObject(), Layout::TopLeft, {240.0f, 170.0f}, offset);
    Fill(pane.gameObject(), Looks::Row);
    // A builder on the pane itself, so that its roles belong to the pane. This lets both panes use
    // Icon, Production and Value without clashing, and Bind reaches them through the inner
    // component.
    StatefulUI::ViewBuilder inside(pane);
    Engine::Image& icon = inside.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Top, {76.0f, 76.0f}, {0.0f, -48.0f});
    Engine::RichText& production = inside.Text(TextRole::Production, "Production");
    Layout::Pin(production.gameObject(), Layout::Bottom, {230.0f, 34.0f}, {0.0f, 56.0f});
    Style(production, 26.0f, Looks::Accent, true);
    Engine::RichText& value = inside.Text(TextRole::Value, "Value");
    Layout::Pin(value.gameObject(), Layout::Bottom, {230.0f, 36.0f}, {0.0f, 22.0f});
    Style(value, 30.0f, Looks::Text, true);
}

// The left column's controls are centred on this line, `below` the panel's top.
void PinLeft(Engine::GameObject& object, Engine::Vector2 size, float below) {
    // The line lies midway between the two pane centres, 150 and 410. A control 500 wide therefore
    // runs from 30 to 530, the outer edges of the panes. Heights go negative downwards, hence the
    // sign.
    Layout::Pin(object, Layout::TopLeft, size, {280.0f, -below});
}

}  // namespace

// The roles given here are the ones Bind and Refresh look up, so a role changed on one side must
// change on the other.
void BuildFreshBusinessWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1200.0f, 680.0f});

    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, panel);
    Layout::TopBar(title.gameObject(), 70.0f, 15.0f, 100.0f);
    Style(title, 46.0f, Looks::Accent, true);

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {72.0f, 72.0f}, {-50.0f, -50.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "X", 40.0f, Looks::Text);

    // Left: what goes in and what comes out, the rate between them and the restock controls.
    BuildResourcePane(view, InnerComponentRole::ConsumedResource, "ConsumedResource", panel,
                      {150.0f, -190.0f});
    BuildResourcePane(view, InnerComponentRole::ProducedResource, "ProducedResource", panel,
                      {410.0f, -190.0f});
    Engine::RichText& rate = view.Text(TextRole::Rate, "Rate", {}, panel);
    PinLeft(rate.gameObject(), {500.0f, 40.0f}, 305.0f);
    Style(rate, 30.0f, Looks::Text, true);

    // The item key names the template from which the container makes each preset.
    StatefulUI::ContainerView& presets =
        view.Container(ContainerRole::Buttons, "Buttons", FreshBusinessPresenter::PresetItemKey, panel);
    PinLeft(presets.gameObject(), {500.0f, 64.0f}, 370.0f);
    Layout::Row(presets.gameObject(), 10.0f);

    Engine::Slider& slider = view.Slider(SliderRole::Weight, "WeightSlider", panel);
    PinLeft(slider.gameObject(), {500.0f, 22.0f}, 432.0f);
    Fill(slider.gameObject(), Looks::RowInactive);
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", &slider.transform());
    Layout::Stretch(*fill);
    Fill(*fill, Looks::Accent);
    // The slider shows its value by resizing this rectangle.
    slider.fillRect = Engine::RectTransform::Of(*fill);
    // The right anchor starts on the left edge, so the bar is empty until a value is set.
    slider.fillRect->SetAnchorMax({0.0f, 1.0f});

    Engine::RichText& weight = view.Text(TextRole::Weight, "Weight", {}, panel);
    PinLeft(weight.gameObject(), {500.0f, 40.0f}, 478.0f);
    Style(weight, 32.0f, Looks::Text, true);

    Engine::Button& restock =
        CaptionedButton(view, ButtonRole::Restock, "Restock", panel, "RESTOCK", Looks::Accent);
    // Restock and Collect share the centres and width of the panes above, so each button stands
    // under its own pane.
    Layout::Pin(restock.gameObject(), Layout::TopLeft, {240.0f, 72.0f}, {150.0f, -575.0f});
    Engine::Button& collect =
        CaptionedButton(view, ButtonRole::Collect, "Collect", panel, "COLLECT", Looks::Accent);
    Layout::Pin(collect.gameObject(), Layout::TopLeft, {240.0f, 72.0f}, {410.0f, -575.0f});

    // Right: the upgrade lines, one under another (six fit).
    StatefulUI::ContainerView& upgrades =
        view.Container(ContainerRole::Upgrades, "Upgrades", FreshBusinessPresenter::UpgradeItemKey, panel);
    // Leaves 1200 - 570 - 30 = 600 across, exactly one row's width, and 680 - 110 - 30 = 540 down.
    // Six rows of 80 with five gaps of 10 take 530.
    Layout::Stretch(upgrades.gameObject(), {.left = 570.0f, .top = 110.0f, .right = 30.0f, .bottom = 30.0f});
    Layout::Grid(upgrades.gameObject(), {600.0f, 80.0f}, {0.0f, 10.0f});
}

void BuildWeightPresetItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // Four of these with three gaps of 10 take 498 of the 500 the Buttons container has, so a
    // fifth preset needs narrower items.
    Layout::Pin(root, Layout::TopLeft, {117.0f, 64.0f});
    Engine::Button& action = item.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(action.gameObject());
    action.targetGraphic = &Fill(action.gameObject(), Looks::Row);
    Engine::RichText& title = item.Text(TextRole::Title, "Title", {}, &action.transform());
    Layout::Stretch(title.gameObject());
    Style(title, 30.0f, Looks::Text, true);
}

// The parts share a width of 600 without overlapping: picture 12 to 72, title 84 to 310, level 315
// to 405, button 414 to 594. Widening one means moving its neighbours.
void BuildUpgradeItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Layout::Pin(root, Layout::TopLeft, {600.0f, 80.0f});
    Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {60.0f, 60.0f}, {42.0f, 0.0f});
    Engine::RichText& title = item.Text(TextRole::Title, "Title");
    Layout::Stretch(title.gameObject(), {.left = 84.0f, .right = 290.0f});
    Style(title, 22.0f, Looks::Text, false);
    Engine::RichText& level = item.Text(TextRole::Level, "Level");
    Layout::Pin(level.gameObject(), Layout::Right, {90.0f, 50.0f}, {-240.0f, 0.0f});
    Style(level, 24.0f, Looks::Accent, true);
    Engine::Button& upgrade = item.Button(ButtonRole::Upgrade, "Upgrade");
    Layout::Pin(upgrade.gameObject(), Layout::Right, {180.0f, 68.0f}, {-96.0f, 0.0f});
    upgrade.targetGraphic = &Fill(upgrade.gameObject(), Looks::Accent);
    // A child of the button, so the price serves as the button's caption and moves with it.
    Engine::RichText& cost = item.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Layout::Stretch(cost.gameObject(), 4.0f);
    Style(cost, 20.0f, Looks::TextDark, true);
}

}  // namespace Orvane::Features::FreshBusiness
