/*
 * Shows the smith's levels, prices, road map and timer, and turns clicks into calls on the model.
 * Data flows one way: a button changes the model, and the subscriptions made in Bind redraw the
 * parts that depend on the changed value, so the handlers hardly touch the view. The two builders
 * at the end create the window and the road map cell; the roles they assign are the ones Bind and
 * the update methods look up, so both sides must name the same roles.
 */
#include "Features/GunSmith/Private/GunSmithPresenter.h"

#include <memory>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/Layout.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::GunSmith {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::LocalizationUtils;
using StatefulUI::ObjectRole;
using StatefulUI::SliderRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

namespace {

// Null when the view lacks the role or the reference has no button; callers test for it.
Engine::Button* ButtonOf(StatefulComponent& view, ButtonRole role) {
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    return reference != nullptr ? reference->Button.Get() : nullptr;
}

void OnClick(StatefulComponent& view, ButtonRole role, std::function<void()> handler) {
    if (Engine::Button* button = ButtonOf(view, role)) {
        // Earlier listeners are cleared, so binding the same view again does not make one click
        // roll or pay twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(handler));
    }
}

// Takes over the rented list for as long as the text is made. The view belongs to a temporary, so
// its text is copied into a string within the same expression.
std::string Colored(std::unique_ptr<GameResources::CostList> cost, Core::GameContext& ctx) {
    const GameResources::RentedCost price{std::move(cost)};
    return std::string(
        GameResources::ToColoredCost(*price.cost, GameResources::ResourcesRepository::Of(ctx), true, false)
            .View());
}

// Roll levels count from 1 and rows from 0: level 3 reads row 2. A level below 1 or past the last
// row gives an empty list. The range test comes before the index is used, since level 0 would wrap
// to a huge unsigned number.
std::vector<UI::ProbabilityData> Row(const GunSmithBalance& balance, int32_t rollLevel) {
    std::vector<UI::ProbabilityData> row;
    const auto index = static_cast<std::size_t>(rollLevel - 1);
    if (rollLevel < 1 || index >= balance.probabilities.size())
        return row;
    for (const ProbabilityData& entry : balance.probabilities[index])
        row.push_back({entry.rarity, entry.chance});
    return row;
}

}  // namespace

void GunSmithPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // A window opened without a model takes the repository's own; if there is none either, nothing
    // is bound beyond the base class.
    if (model == nullptr)
        if (auto* repository = context.Find<GunSmithRepository>())
            model = repository->model.get();
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& view = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    // The handlers below keep references to the model, the view and the context, so all three must
    // outlive the buttons' listeners and the subscriptions.
    GunSmithModel& smith = *model;
    OnClick(view, ButtonRole::Upgrade, [&smith, &context] {
        UI::UIExtensions::PlayCloseSound(context);
        smith.TryLevelUp(context);
    });
    OnClick(view, ButtonRole::Roll, [this, &smith, &context, &view] {
        UI::UIExtensions::PlayCloseSound(context);
        smith.TryRoll(context, 1);
        // The next price depends on the day's roll count, which a roll moves, so both prices are
        // redrawn once the roll is over.
        UpdateRollCosts(view, context);
    });
    OnClick(view, ButtonRole::RollTen, [this, &smith, &context, &view] {
        UI::UIExtensions::PlayCloseSound(context);
        smith.TryRoll(context, 10);
        UpdateRollCosts(view, context);
    });
    OnClick(view, ButtonRole::Info, [this, &context] {
        OpenChances(context);
        UI::UIExtensions::PlayCloseSound(context);
    });

    // A new smith level changes the tier text, which road map cells count as reached, and the cost
    // of the next upgrade.
    Subscribe<int32_t>(*smith.data->level, [this, &view, &context](const int32_t&, const int32_t& level) {
        view.SetText(TextRole::Level,
                     Engine::FormatText("{0} {1}", level, LocalizationUtils::GetPhrase("TIER", "TIER")));
        ShowRoadMap(view, context, level);
        UpdateUpgrade(view, context);
    });
    // Any change of the resources can alter what is affordable, and with it the colours of the
    // prices and whether the upgrade button can be pressed.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this, &view, &context] {
        UpdateUpgrade(view, context);
        UpdateRollCosts(view, context);
    });
    // The bar needs two values that change separately. This subscription takes the new experience
    // and reads the requirement from the model; the next one does the reverse.
    Subscribe<int32_t>(*smith.data->rollExp, [this, &view, &smith](const int32_t&, const int32_t& exp) {
        UpdateExp(view, exp, smith.requiredExp.Value());
    });
    Subscribe<int32_t>(smith.requiredExp, [this, &view, &smith](const int32_t&, const int32_t& required) {
        UpdateExp(view, smith.data->rollExp->Value(), required);
    });
    Subscribe<int32_t>(*smith.data->rollStartRarity, [&view](const int32_t&, const int32_t& level) {
        view.SetText(TextRole::RollLevel,
                     Engine::FormatText("{0} {1}", level, LocalizationUtils::GetPhrase("LVL", "LVL")));
    });
    // The phrase is looked up once and copied into the handler, which runs whenever the remaining
    // seconds change.
    const std::string timer = LocalizationUtils::GetPhrase("GUN_STORE_TIMER", "Prices reset in {0}");
    Subscribe<int64_t>(smith.remainingTime, [&view, timer](const int64_t&, const int64_t& seconds) {
        view.SetText(TextRole::Time, Engine::FormatText(timer, Core::FloatExtension::TimeString(seconds)));
    });
}

void GunSmithPresenter::OpenChances(Core::GameContext& context) {
    if (model == nullptr)
        return;
    const bool max = model->IsRollMaxLevel();
    const int32_t level = model->RollLevel();
    UI::ChancesData chances;
    chances.isMax = max;
    chances.level = level;
    // At the highest roll level there is no next table: the next level is -1 and its list stays
    // empty. At level 3 of 15 the window gets 3 with row 2 and 4 with row 3.
    chances.nextLevel = max ? -1 : level + 1;
    chances.data = Row(*model->balance, level);
    if (!max)
        chances.nextLevelData = Row(*model->balance, level + 1);
    UI::Open<UI::ChancesPresenter>(context, std::move(chances));
}

// The ten-roll price is asked of the model as one batch, because each roll in it is priced by the
// count so far and the sum need not be ten times the single price.
void GunSmithPresenter::UpdateRollCosts(StatefulComponent& view, Core::GameContext& context) {
    const std::string roll = LocalizationUtils::GetPhrase("ROLL", "ROLL");
    view.SetText(TextRole::RollCost,
                 Engine::FormatText("{0}\n{1}", roll, Colored(model->GetRollCost(context, 1), context)));
    view.SetText(TextRole::RollCostTen,
                 Engine::FormatText("{0} X10\n{1}", roll, Colored(model->GetRollCost(context, 10), context)));
}

void GunSmithPresenter::UpdateUpgrade(StatefulComponent& view, Core::GameContext& context) {
    if (Engine::Button* upgrade = ButtonOf(view, ButtonRole::Upgrade))
        upgrade->interactable = model->CanLevelUp(context);
    // The cost is asked for only below the highest level; at the top the caption is MAX alone.
    view.SetText(TextRole::UpgradeCost,
                 model->IsMaxLevel()
                     ? LocalizationUtils::GetPhrase("MAX", "MAX")
                     : Engine::FormatText("{0}\n{1}", LocalizationUtils::GetPhrase("UPGRADE", "UPGRADE"),
                                          Colored(model->GetLevelUpCost(), context)));
}

void GunSmithPresenter::UpdateExp(StatefulComponent& view, int32_t exp, int32_t required) {
    if (StatefulUI::SliderReference* progress = view.GetSlider(SliderRole::Progress))
        if (Engine::Slider* slider = progress->Slider.Get())
            slider->SetValue(required > 0 ? static_cast<float>(exp) / static_cast<float>(required) : 0.0f);
    view.SetText(TextRole::Exp,
                 Engine::FormatText("{0}/{1} {2}", exp, required, LocalizationUtils::GetPhrase("EXP", "XP")));
}

// Fills one cell for each road map element. The level is copied into the cell handler, so the
// cells show the state at this call and a new level needs another call, which the level
// subscription makes.
void GunSmithPresenter::ShowRoadMap(StatefulComponent& view, Core::GameContext& context, int32_t level) {
    StatefulUI::ContainerReference* items = nullptr;
    if (!view.TryGetContainer(ContainerRole::Items, items) || items->container == nullptr)
        return;
    GunSmithModel* smith = model;
    items->container->SetData(
        context, static_cast<int32_t>(smith->roadMapElements.size()),
        [smith, level, &context](StatefulComponent& cell, int32_t index) {
            // The index is in range because the cell count passed above is the size of this same
            // list.
            const GunStoreRoadMapElement& element = smith->roadMapElements[static_cast<std::size_t>(index)];
            cell.SetImageByRawRole(
                ImageRole::Icon,
                StatefulUISupport::GetIcon(context.GetKeyBin<StatefulUISupport::IconData*>(), element.icon));
            cell.SetText(TextRole::Level,
                         Engine::FormatText("<sprite name=\"lock\" index=0>{0} {1}", element.level,
                                            LocalizationUtils::GetPhrase("TIER", "TIER")));
            cell.SetText(TextRole::Title, element.name);
            UI::RarityConfig style;
            const auto* rarities = context.Find<UI::RaritiesConfig>();
            // The tier is lowered by 2 before the rarity is asked for, and the result raised by 1
            // to get the style's number: an element of level 5 asks for the rarity of tier 3.
            // Without the config or a matching style the background keeps the colour it has.
            if (rarities != nullptr &&
                rarities->TryGetRarityStyle(
                    static_cast<int32_t>(Items::GetRarityFromTier(element.level - 2)) + 1, style))
                if (StatefulUI::ImageReference* background = cell.GetImage(ImageRole::Background))
                    if (Engine::Image* image = background->Image.Get())
                        image->color = style.color;
            // The element's own level counts as reached: at smith level 4 the elements up to 4 are
            // dimmed to half and 5 stays at full strength.
            const bool reached = level >= element.level;
            cell.SetState(reached ? StateRole::Active : StateRole::Inactive);
            if (StatefulUI::ObjectReference* fade = cell.GetObject(ObjectRole::FadeGroup))
                if (Engine::GameObject* object = fade->Object.Get())
                    if (auto* group = object->GetComponent<Engine::CanvasGroup>())
                        group->alpha = reached ? 0.5f : 1.0f;
        },
        true);
}

// Lays the window out on a panel of 1100 by 640. The title, the close button and the road map hang
// from the top edge; the upgrade, the roll level with its bar, the roll buttons and the timer are
// measured from the bottom edge, so changing the panel's height moves the two groups apart or
// together.
void BuildGunSmithWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& panel = *UI::DimmedPanel(view, {1100.0f, 640.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, &panel);
    StatefulUI::LocalizeCaption(title, "GUN_STORE");
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 48.0f}, {0.0f, -30.0f});
    Style(title, 38.0f, Looks::Accent, true);

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", &panel);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {48.0f, 48.0f}, {-32.0f, -30.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "X", 28.0f, Looks::Text);

    // The road map: sixteen cells in two rows of eight.
    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", GunSmithPresenter::ItemKey, &panel);
    // The anchors stretch across the panel, so the width given is a difference: 1100 less 40
    // leaves 1060.
    Place(items.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 250.0f}, {0.0f, -200.0f});
    // Eight cells of 124 with seven gaps of 8 take 1048 of the 1060 wide, and two rows of 118 with
    // one gap take 244 of the 250 high. Larger cells or gaps would break the rows.
    UI::Layout::Grid(items.gameObject(), {124.0f, 118.0f}, {8.0f, 8.0f});

    Engine::RichText& tier = view.Text(TextRole::Level, "Tier", {}, &panel);
    Place(tier.gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, 40.0f}, {140.0f, 250.0f});
    Style(tier, 30.0f, Looks::Accent, true);
    Engine::Button& upgrade = view.Button(ButtonRole::Upgrade, "Upgrade", &panel);
    Place(upgrade.gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 90.0f}, {180.0f, 170.0f});
    upgrade.targetGraphic = &Fill(upgrade.gameObject(), Looks::Accent);
    // The price is a child of the button and stretches with it, 8 less than the button in each
    // direction.
    Engine::RichText& upgradeCost = view.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Place(upgradeCost.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f});
    Style(upgradeCost, 18.0f, Looks::TextDark, true);

    Engine::RichText& rollLevel = view.Text(TextRole::RollLevel, "RollLevel", {}, &panel);
    Place(rollLevel.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {200.0f, 36.0f}, {0.0f, 250.0f});
    Style(rollLevel, 28.0f, Looks::Accent, true);
    Engine::Slider& progress = view.Slider(SliderRole::Progress, "Progress", &panel);
    Place(progress.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 24.0f}, {0.0f, 205.0f});
    Engine::RichText& exp = view.Text(TextRole::Exp, "Exp", {}, &panel);
    Place(exp.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 28.0f}, {0.0f, 175.0f});
    Style(exp, 20.0f, Looks::Text, true);

    // The two roll buttons differ only in these values; x is the distance from the panel's right
    // edge.
    struct RollButton {
        ButtonRole button;
        TextRole cost;
        const char* name;
        float x;
    };
    for (const RollButton& roll :
         {RollButton{ButtonRole::Roll, TextRole::RollCost, "Roll", 370.0f},
          RollButton{ButtonRole::RollTen, TextRole::RollCostTen, "RollTen", 190.0f}}) {
        Engine::Button& button = view.Button(roll.button, roll.name, &panel);
        // The distance is negated because the anchor is the right edge. The places 370 and 190 are
        // 180 apart, which leaves a gap of 10 between buttons 170 wide.
        Place(button.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {170.0f, 90.0f}, {-roll.x, 200.0f});
        button.targetGraphic = &Fill(button.gameObject(), Looks::Accent);
        Engine::RichText& cost =
            view.Text(roll.cost, std::string(roll.name) + "Cost", {}, &button.transform());
        Place(cost.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f});
        Style(cost, 18.0f, Looks::TextDark, true);
    }

    Engine::RichText& time = view.Text(TextRole::Time, "Time", {}, &panel);
    Place(time.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-200.0f, 32.0f}, {0.0f, 60.0f});
    Style(time, 22.0f, Looks::Text, true);
    Engine::Button& info = view.Button(ButtonRole::Info, "Info", &panel);
    Place(info.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {48.0f, 48.0f}, {-40.0f, 60.0f});
    info.targetGraphic = &Fill(info.gameObject(), Looks::Accent);
    UI::Label(info.transform(), "i", 28.0f, Looks::TextDark);
}

// Builds the template of one road map cell; ShowRoadMap later fills its icon, texts, colour and
// state through the roles set here.
void BuildGunSmithRoadMapItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder cell(root);
    // The same size as the cells of the window's grid, so the two need changing together.
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {124.0f, 118.0f});
    // The whole cell fades once its weapon is reached.
    Engine::GameObject& fade = cell.Object(ObjectRole::FadeGroup, "FadeGroup", &root.transform());
    Place(fade, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    // ShowRoadMap looks for this component to set the alpha. The background, icon and texts are
    // all placed under the group, so one value fades them together.
    fade.AddComponent<Engine::CanvasGroup>();
    Engine::Image& background = cell.Image(ImageRole::Background, "Background", {}, &fade.transform());
    Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    // The colour shown until ShowRoadMap finds a rarity style for the element.
    background.color = Looks::Row;
    Engine::Image& icon = cell.Image(ImageRole::Icon, "Icon", {}, &fade.transform());
    Place(icon.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {56.0f, 56.0f}, {0.0f, -34.0f});
    Engine::RichText& level = cell.Text(TextRole::Level, "Level", {}, &fade.transform());
    Place(level.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-6.0f, 22.0f}, {0.0f, 36.0f});
    Style(level, 14.0f, Looks::Text, true);
    Engine::RichText& title = cell.Text(TextRole::Title, "Title", {}, &fade.transform());
    Place(title.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-6.0f, 22.0f}, {0.0f, 14.0f});
    Style(title, 14.0f, Looks::Text, true);
    // Both states are declared because ShowRoadMap switches each cell to one or the other.
    cell.State(StateRole::Active);
    cell.State(StateRole::Inactive);
}

}  // namespace Orvane::Features::GunSmith
