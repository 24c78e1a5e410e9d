/*
 * Shows the house in its window and turns button clicks into calls on HouseModel. The two Build
 * functions create the elements under roles, mostly without values; Bind then finds them by role,
 * wires the clicks and subscribes to the level, the resources and the roll progress. An upgrade or
 * roll click repaints nothing itself: the window follows the model through those subscriptions.
 * The roles used by the builders and by Bind must therefore match.
 */
#include "Features/House/Private/HousePresenter.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/House/HouseRepository.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::House {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::SliderRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;
using UI::UIExtensions::OnClick;
using UI::UIExtensions::SetInteractable;

namespace {

// The key doubles as the fallback, so a phrase missing from the table shows as its own key.
std::string Phrase(const char* key) {
    return StatefulUI::LocalizationUtils::GetPhrase(key, key);
}

// Takes over the cost list for the length of the call. The view is copied into a string within the
// same expression, while the coloured text it looks into still exists.
std::string Colored(std::unique_ptr<GameResources::CostList> cost, Core::GameContext& ctx) {
    const GameResources::RentedCost price{std::move(cost)};
    return std::string(
        GameResources::ToColoredCost(*price.cost, GameResources::ResourcesRepository::Of(ctx), true, false).View());
}

std::string UpgradeText(HouseModel& house, Core::GameContext& ctx) {
    if (house.IsMaxLevel())
        return Phrase("MAX");
    return fmt::format("{}\n{}", Phrase("UPGRADE"), Colored(house.GetLevelUpCost(), ctx));
}

// Experience 30 of 120 sets the slider to 0.25 and the text to 30/120. A required amount of 0
// gives an empty bar instead of a division by zero. The slider may be absent; the text is set
// either way.
void ShowExp(StatefulComponent& view, int32_t exp, int32_t required) {
    if (StatefulUI::SliderReference* reference = view.GetSlider(SliderRole::Progress);
        reference != nullptr && reference->Slider.Get() != nullptr)
        reference->Slider->SetValueWithoutNotify(required > 0 ? static_cast<float>(exp) / static_cast<float>(required)
                                                              : 0.0f);
    view.SetText(TextRole::Exp, fmt::format("{}/{} {}", exp, required, Phrase("EXP")));
}

}  // namespace

// Level 0, before renovation, counts as 1 and so shows rows 1 and 2. With maxLevel 10, level 9
// shows rows 9 and 10, while level 10 sets isMax and leaves nextLevelData at its default.
UI::ChancesData ChancesOf(const HouseModel& house) {
    // The roll draws from the row of the house level, so the window shows that row and the next level's.
    UI::ChancesData chances;
    const int32_t level = std::max(house.Level(), 1);
    chances.isMax = level >= house.staticData->maxLevel;
    chances.level = level;
    chances.data = house.balance->RowOf(level);
    if (!chances.isMax)
        chances.nextLevelData = house.balance->RowOf(level + 1);
    return chances;
}

void HousePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // A model set before Bind is kept; otherwise the repository's is used, which is null when the
    // location places no house. Without a model or a view none of the handlers below are attached.
    if (model == nullptr)
        if (auto* repository = context.Find<HouseRepository>())
            model = repository->model;
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    // The lambdas below copy these raw pointers, so the window, the house and the context must
    // outlive the handlers and subscriptions.
    HouseModel* house = model;
    Core::GameContext* c = &context;
    UI::UIExtensions::BindCloseButtons(*this, context);
    OnClick(window, ButtonRole::Upgrade, [house, c] { house->TryLevelUp(*c); });
    OnClick(window, ButtonRole::Roll, [house, c] { house->TryRoll(*c, 1); });
    OnClick(window, ButtonRole::RollTen, [house, c] { house->TryRoll(*c, 10); });
    OnClick(window, ButtonRole::Info, [house, c] {
        auto* module = c->Find<UI::UIModule>();
        auto* chances = module != nullptr ? module->Get<UI::ChancesPresenter>(UI::ChancesPresenter::WindowKey) : nullptr;
        if (chances == nullptr)
            return;
        // Computed at the click and handed over before the window opens, so the chances match the
        // house level at that moment.
        chances->SetData(ChancesOf(*house));
        module->Open(UI::ChancesPresenter::WindowKey, *c);
    });

    // The handler receives the old value and the new one, and uses only the new. A level change
    // affects the tier caption, the lock state of the rewards and the next price, so all of them
    // are refreshed here.
    Subscribe<int32_t>(*house->data->level, [this, v = &window, house, c](const int32_t&, const int32_t& level) {
        v->SetState(level < 2 ? StateRole::Default : StateRole::Active);
        v->SetText(TextRole::Level, fmt::format("{} {}", level, Phrase("TIER")));
        if (StatefulUI::ContainerReference* items = v->GetContainer(ContainerRole::Items))
            items->container->SetData(
                *c, static_cast<int32_t>(house->rewards.size()),
                [house, c, level](StatefulComponent& element, int32_t index) {
                    const HouseLevelReward& reward = house->rewards[static_cast<std::size_t>(index)];
                    StatefulUISupport::SetImage(element, ImageRole::Icon, reward.icon, *c);
                    element.SetText(TextRole::Level,
                                    fmt::format("<sprite=\"lock\" index=0>{} {}", reward.tier, Phrase("TIER")));
                    // A reward whose phrase is missing shows dashes, unlike Phrase, which falls
                    // back to the key.
                    element.SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase(reward.name, "---"));
                    // Compares with the level captured from this notification: at level 3, tiers 1
                    // to 3 become Active and those from 4 upward Inactive.
                    element.SetState(level < reward.tier ? StateRole::Inactive : StateRole::Active);
                },
                true);
        SetInteractable(*v, ButtonRole::Upgrade, house->CanLevelUp(*c));
        v->SetText(TextRole::UpgradeCost, UpgradeText(*house, *c));
    });
    // A change in resources can alter both the upgrade button and the colouring of prices, so
    // every price text is rebuilt. The roll prices depend on the count alone, which is why the
    // level handler above leaves them out.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [v = &window, house, c] {
        SetInteractable(*v, ButtonRole::Upgrade, house->CanLevelUp(*c));
        v->SetText(TextRole::RollCost, fmt::format("{}\n{}", Phrase("ROLL"), Colored(HouseBalance::GetRollCost(1), *c)));
        v->SetText(TextRole::RollCostTen,
                   fmt::format("{} X10\n{}", Phrase("ROLL"), Colored(HouseBalance::GetRollCost(10), *c)));
        v->SetText(TextRole::UpgradeCost, UpgradeText(*house, *c));
    });
    // Experience and its requirement change separately. Each of these two handlers takes its own
    // value from the notification and reads the other from the model, so whichever runs last
    // leaves the bar with both current values.
    Subscribe<int32_t>(*house->data->rollExp, [v = &window, house](const int32_t&, const int32_t& exp) {
        ShowExp(*v, exp, house->requiredExp.Value());
    });
    Subscribe<int32_t>(house->requiredExp, [v = &window, house](const int32_t&, const int32_t& required) {
        ShowExp(*v, house->data->rollExp->Value(), required);
    });
    Subscribe<int32_t>(*house->data->rollLevel, [v = &window](const int32_t&, const int32_t& level) {
        v->SetText(TextRole::RollLevel, fmt::format("{} {}", level, Phrase("LVL")));
    });
}

namespace {

// Fill gives the button its background, and targetGraphic points at it so that the button's state
// tints land on that graphic.
Engine::Button& ActionButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                             Engine::Transform& parent, const Engine::Color& color, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 offset) {
    Engine::Button& button = view.Button(role, name, &parent);
    button.targetGraphic = &Fill(button.gameObject(), color);
    UI::Layout::Pin(button.gameObject(), anchor, size, offset);
    return button;
}

Engine::RichText& Caption(StatefulUI::ViewBuilder& view, TextRole role, const char* name, Engine::Transform& parent,
                          float size, const Engine::Color& color) {
    Engine::RichText& text = view.Text(role, name, {}, &parent);
    Style(text, size, color, true);
    return text;
}

}  // namespace

// Lays out a 1100 by 660 panel with the rewards above and the roll controls along the bottom. The
// header, X and ? are fixed labels, while the captions stay empty until Bind's handlers fill them.
// Nothing here reads the model.
void BuildHouseWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& panel = *UI::DimmedPanel(view, {1100.0f, 660.0f});
    Engine::TextLabel& header = UI::Label(panel, "HOUSE", 40.0f, Looks::Accent);
    UI::Layout::TopBar(header.gameObject(), 56.0f, 10.0f, 300.0f);
    Engine::Button& close =
        ActionButton(view, ButtonRole::Close, "Close", panel, Looks::Close, UI::Layout::TopRight, {56.0f, 56.0f},
                     {-40.0f, -40.0f});
    UI::Label(close.transform(), "X", 26.0f, Looks::TextDark);

    Engine::RichText& level = Caption(view, TextRole::Level, "Level", panel, 30.0f, Looks::Text);
    UI::Layout::Pin(level.gameObject(), UI::Layout::TopLeft, {300.0f, 40.0f}, {190.0f, -100.0f});
    StatefulUI::ContainerView& rewards =
        view.Container(ContainerRole::Items, "Items", HousePresenter::RewardItemKey, &panel);
    UI::Layout::Pin(rewards.gameObject(), UI::Layout::TopLeft, {1020.0f, 230.0f}, {550.0f, -250.0f});
    // Five cells of 190 with four gaps of 12 take 998 of the 1020 width, and two rows take 222 of
    // the 230 height, so ten rewards fit.
    UI::Layout::Grid(rewards.gameObject(), {190.0f, 105.0f}, {12.0f, 12.0f});
    Engine::Button& upgrade = ActionButton(view, ButtonRole::Upgrade, "Upgrade", panel, Looks::Accent,
                                           UI::Layout::TopRight, {300.0f, 70.0f}, {-200.0f, -100.0f});
    Engine::RichText& upgradeCost =
        Caption(view, TextRole::UpgradeCost, "UpgradeCost", upgrade.transform(), 18.0f, Looks::TextDark);
    UI::Layout::Stretch(upgradeCost.gameObject());

    Engine::RichText& rollLevel = Caption(view, TextRole::RollLevel, "RollLevel", panel, 26.0f, Looks::Text);
    UI::Layout::Pin(rollLevel.gameObject(), UI::Layout::BottomLeft, {200.0f, 40.0f}, {150.0f, 200.0f});
    Engine::Slider& progress = view.Slider(SliderRole::Progress, "Progress", &panel);
    UI::Layout::Pin(progress.gameObject(), UI::Layout::BottomLeft, {420.0f, 24.0f}, {470.0f, 200.0f});
    Fill(progress.gameObject(), Looks::Row);
    Engine::RichText& exp = Caption(view, TextRole::Exp, "Exp", panel, 20.0f, Looks::Text);
    UI::Layout::Pin(exp.gameObject(), UI::Layout::BottomLeft, {420.0f, 30.0f}, {470.0f, 165.0f});
    Engine::Button& info = ActionButton(view, ButtonRole::Info, "Info", panel, Looks::Row, UI::Layout::BottomLeft,
                                        {56.0f, 56.0f}, {730.0f, 200.0f});
    UI::Label(info.transform(), "?", 28.0f, Looks::Text);
    Engine::Button& roll = ActionButton(view, ButtonRole::Roll, "Roll", panel, Looks::Accent, UI::Layout::Bottom,
                                        {300.0f, 80.0f}, {-170.0f, 70.0f});
    Engine::RichText& rollCost = Caption(view, TextRole::RollCost, "RollCost", roll.transform(), 20.0f, Looks::TextDark);
    UI::Layout::Stretch(rollCost.gameObject());
    // The two roll buttons sit at -170 and 170, 340 apart; at 300 wide each, that leaves a gap of
    // 40.
    Engine::Button& rollTen = ActionButton(view, ButtonRole::RollTen, "RollTen", panel, Looks::Accent,
                                           UI::Layout::Bottom, {300.0f, 80.0f}, {170.0f, 70.0f});
    Engine::RichText& rollTenCost =
        Caption(view, TextRole::RollCostTen, "RollCostTen", rollTen.transform(), 20.0f, Looks::TextDark);
    UI::Layout::Stretch(rollTenCost.gameObject());
    // From level 2 the tier reads in the accent colour.
    for (const auto& [role, color] : {std::pair{StateRole::Default, Looks::Text}, std::pair{StateRole::Active, Looks::Accent}}) {
        // Both states set the same colour property, so returning to Default restores the plain
        // text colour. The description stores the label's address, so the label has to last as
        // long as the state.
        StatefulUI::StateDescription& tint = view.State(role).Add(StatefulUI::StateDescriptionTargetType::RichText);
        tint.RichText = &level;
        tint.RichTextImpact = StatefulUI::RichTextImpactType::SetColor;
        tint.RichTextColor = color;
    }
}

// Builds one reward cell. Its size equals the grid cell in BuildHouseWindow, so the two must
// change together. The icon and both captions stay empty until the level handler in Bind fills
// them.
void BuildHouseReward(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {190.0f, 105.0f});
    Engine::Image& background = Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon", {}, &root.transform());
    UI::Layout::Pin(icon.gameObject(), UI::Layout::Left, {56.0f, 56.0f}, {38.0f, 8.0f});
    Engine::RichText& level = Caption(item, TextRole::Level, "Level", root.transform(), 16.0f, Looks::Text);
    UI::Layout::Pin(level.gameObject(), UI::Layout::TopRight, {120.0f, 30.0f}, {-66.0f, -20.0f});
    Engine::RichText& title = Caption(item, TextRole::Title, "Title", root.transform(), 17.0f, Looks::Text);
    UI::Layout::Pin(title.gameObject(), UI::Layout::Bottom, {180.0f, 26.0f}, {0.0f, 16.0f});
    for (const auto& [role, color] : {std::pair{StateRole::Active, Looks::Accent}, std::pair{StateRole::Inactive, Looks::RowInactive}}) {
        // Recolours the cell's own background: accent for a level already reached, the inactive
        // row colour for one still locked.
        StatefulUI::StateDescription& fill = item.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
}

}  // namespace Orvane::Features::House
