/*
 * Drives the gym window and builds its layouts. Bind fills three lists whose rows each add a
 * closure to a shared list of refreshers; refresh_ runs them all and then UpdateView. The
 * subscriptions to the resources, the tier, the tier's upgrade count and ForceUpdate call
 * refresh_, so purchases redraw the window through changed data and not from the click handlers.
 * Tabs switch through SelectedTab, whose subscription sets the window's state. The Build functions
 * create widgets and states under the roles that Bind and UpdateView look up, so both sides must
 * agree on them.
 */
#include "Features/Training/Private/TrainingPresenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Training/TrainingRepository.h"
#include "Features/User/UserRepository.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Training {

using ExpensiveTraining::ExpensiveTrainingModel;
using ExpensiveTraining::TieredUpgradeModel;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

// A reached bonus is Default, the next one Locked and those further off Inactive. At tier 3, a
// bonus of tier 3 is Default, one of tier 4 is 1 away and Locked, and one of tier 5 is 2 away and
// Inactive.
StateRole TierBonusRowState(int32_t unlockAtTier, int32_t tier) {
    if (tier >= unlockAtTier)
        return StateRole::Default;
    return unlockAtTier - tier < 2 ? StateRole::Locked : StateRole::Inactive;
}

// A requirement equal to the tier counts as met. Whether the row is shown at all is decided apart
// from this, by TieredRowVisibility.
StateRole TieredRowLock(int32_t requiredTier, int32_t tier) {
    return tier >= requiredTier ? StateRole::Unlocked : StateRole::Locked;
}

// Shows the rows already open and those one tier ahead. At tier 2 a requirement of 3 gives 1 and
// is visible, though locked, while 4 gives 2 and is hidden; a requirement below the tier gives a
// negative number and stays visible.
StateRole TieredRowVisibility(int32_t requiredTier, int32_t tier) {
    return requiredTier - tier < 2 ? StateRole::Visible : StateRole::Invisible;
}

namespace {

// Each tap does one thing: listeners of an earlier opening go first.
void OnClick(StatefulComponent& view, ButtonRole role, std::function<void()> handler,
             bool interactable = true) {
    // A layout without this button is accepted, and the handler is then dropped.
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    if (reference == nullptr || reference->Button.Get() == nullptr)
        return;
    Engine::Button& button = *reference->Button;
    // Refreshes bind the handlers again as well, so without this a button refreshed three times
    // would try to buy three times on one tap.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(handler));
    button.interactable = interactable;
}

void PlayClick(Core::GameContext& ctx) {
    Game::PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(ctx, sound);
}

std::string Colored(std::unique_ptr<GameResources::CostList> cost, Core::GameContext& ctx, bool withMax) {
    // Holds the list while the coloured text is made; the text is copied into a string before the
    // price goes out of scope.
    const GameResources::RentedCost price{std::move(cost)};
    return std::string(
        GameResources::ToColoredCost(*price.cost, GameResources::ResourcesRepository::Of(ctx), withMax, false)
            .View());
}

// The key is its own fallback, so a phrase missing from the table shows up as its key.
std::string Phrase(std::string_view key) {
    return StatefulUI::LocalizationUtils::GetPhrase(key, key);
}

// The stat's phrase from the stats style table (the modifier's name when it has no phrase); nothing when
// the table does not style the stat.
std::optional<std::string> StatTitle(Core::GameContext& ctx, int32_t stat, std::string_view fallback) {
    const auto* styles = ctx.Find<Game::UI::StatsConfig>();
    if (styles == nullptr)
        return std::nullopt;
    const auto style = styles->find(static_cast<Core::StatType>(stat));
    if (style == styles->end())
        return std::nullopt;
    return StatefulUI::LocalizationUtils::GetPhrase(style->second.localizationKey, fallback);
}

// Icon and title of an upgrade row.
void Heading(StatefulComponent& row, Core::GameContext& ctx, const std::string& icon,
             const Core::StatModifier& modifier) {
    StatefulUISupport::SetImage(row, StatefulUI::ImageRole::Icon, icon, ctx);
    // For a stat without a style the title is left as the row already has it.
    if (std::optional<std::string> title = StatTitle(ctx, modifier.statType, modifier.name))
        row.SetText(TextRole::Title, *title);
}

// Two lines of text: the phrase, then for example "3/10" for level 3 of 10.
std::string LevelText(int32_t level, int32_t maxLevel) {
    return fmt::format("{}\n{}/{}", StatefulUI::LocalizationUtils::GetPhrase("LEVEL", "LEVEL"), level,
                       maxLevel);
}

// Current value, then the value one level up in green: at level 4 the modifier is asked for the
// value of level 5. At the maximum only the current value is given, as there is no next one to
// show.
std::string ValueText(const Core::StatModifier& modifier, int32_t level, bool atMax) {
    if (atMax)
        return modifier.ToString();
    return fmt::format("{} > <color=green>{}", modifier.ToString(), modifier.NextLevelValue(level + 1));
}

}  // namespace

void TrainingPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* gyms = context.Find<TrainingRepository>();
    auto* advancedRepository = context.Find<ExpensiveTraining::ExpensiveTrainingRepository>();
    TrainingModel* gym = gyms != nullptr ? gyms->First() : nullptr;
    ExpensiveTrainingModel* advanced = advancedRepository != nullptr ? advancedRepository->Model() : nullptr;
    // Both trainings are needed. Without either model, or without a view, no rows, buttons or
    // subscriptions are set up; only the base binding has been done.
    if (root.view == nullptr || gym == nullptr || advanced == nullptr)
        return;
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    Core::GameContext* ctx = &context;
    // Shared because the row callbacks fill it and refresh_ walks it after Bind has returned. The
    // closures hold raw pointers to model lines and row views, so those must live as long as the
    // closures may run.
    auto refreshers = std::make_shared<std::vector<std::function<void()>>>();

    if (StatefulUI::ContainerReference* stats = window.GetContainer(ContainerRole::Stats))
        stats->container->SetData(
            context, static_cast<int32_t>(gym->modifiers.size()),
            [gym, ctx, refreshers](StatefulComponent& row, int32_t index) {
                // The model keeps ownership of the line; the row only borrows it.
                UpgradeModel* line = gym->modifiers[static_cast<size_t>(index)].get();
                Heading(row, *ctx, line->staticData->icon, *line->modifier);
                // The advanced list uses the same row layout, with a tier requirement in this
                // text. A basic line has none, so the text is blanked.
                row.SetText(TextRole::Tier, "");
                // Icon and title are set once above; everything that a purchase or a change of
                // resources can alter is set again in here.
                refreshers->push_back([line, ctx, view = &row] {
                    const bool atMax = line->IsMaxLevel();
                    view->SetText(TextRole::Level, LevelText(line->Level(), line->staticData->maxLevel));
                    view->SetText(TextRole::Value, ValueText(*line->modifier, line->Level(), atMax));
                    view->SetText(TextRole::UpgradeCost,
                                  atMax ? Phrase("MAX") : Colored(line->GetUpgradeCost(*ctx), *ctx, true));
                    // Bound again on each refresh, so that the button is switched off as soon as
                    // the line reaches its maximum.
                    OnClick(
                        *view, ButtonRole::Upgrade,
                        [line, ctx] {
                            // The click sounds before the purchase is tried, so a refused purchase
                            // sounds too.
                            PlayClick(*ctx);
                            // Only a purchase made counts as upgrade activity.
                            auto* users = ctx->Find<User::UserRepository>();
                            // TryUpgrade has to stay first in the condition: behind the user
                            // checks, a game without a user model would never buy the level.
                            if (line->TryUpgrade(*ctx, true) && users != nullptr && users->model != nullptr)
                                ++users->model->upgradeActivityLastMinute;
                        },
                        !atMax);
                    // Basic lines wait for no tier, so their rows keep the Unlocked colour even at
                    // the maximum.
                    view->SetState(StateRole::Unlocked);
                });
            },
            true);

    if (StatefulUI::ContainerReference* items = window.GetContainer(ContainerRole::Items))
        items->container->SetData(
            context, static_cast<int32_t>(advanced->upgrades.size()),
            [advanced, ctx, refreshers](StatefulComponent& row, int32_t index) {
                TieredUpgradeModel* line = advanced->upgrades[static_cast<size_t>(index)].get();
                Heading(row, *ctx, line->staticData->icon, *line->modifier);
                refreshers->push_back([line, advanced, ctx, view = &row] {
                    // Read anew on each refresh, because the line's maximum, cost, lock and
                    // visibility all follow the tier.
                    const int32_t tier = advanced->Tier();
                    const bool atMax = line->IsMaxLevel(tier);
                    view->SetText(TextRole::Level, LevelText(line->Lvl(), line->GetMaxLevel(tier)));
                    // The flag is a fixed false, unlike in the basic rows: the maximum here
                    // depends on the tier, so the next value stays on show even when this tier's
                    // last level is bought.
                    view->SetText(TextRole::Value, ValueText(*line->modifier, line->Lvl(), false));
                    view->SetText(
                        TextRole::UpgradeCost,
                        atMax ? Phrase("MAX") : Colored(line->GetUpgradeCost(*ctx, tier), *ctx, true));
                    // The handler keeps the tier of this refresh. A change of tier triggers
                    // another refresh through the subscription below, which replaces the handler
                    // with one holding the new tier.
                    OnClick(
                        *view, ButtonRole::Upgrade,
                        [line, advanced, ctx, tier] {
                            PlayClick(*ctx);
                            line->TryUpgrade(*ctx, tier);
                            // Both calls are made whatever TryUpgrade returned, with the tier's
                            // upgrades refreshed before the model as a whole.
                            advanced->RefreshTierUpgrades();
                            advanced->Refresh();
                        },
                        !atMax);
                    // The state only colours the row; hiding it is the separate SetActive call. A
                    // row one tier ahead is thus shown in the locked colour, and one two tiers
                    // ahead is not shown.
                    view->SetState(TieredRowLock(line->staticData->requiredTier, tier));
                    view->gameObject().SetActive(TieredRowVisibility(line->staticData->requiredTier, tier) ==
                                                 StateRole::Visible);
                    view->SetText(TextRole::Tier, fmt::format("{} {}", Phrase("TRAINING_TIER_REQUIREMENT"),
                                                              line->staticData->requiredTier));
                });
            },
            true);

    if (StatefulUI::ContainerReference* tiers = window.GetContainer(ContainerRole::Tiers))
        tiers->container->SetData(
            context, static_cast<int32_t>(advanced->tierUpgradesModifiers.size()),
            [advanced, ctx, refreshers](StatefulComponent& row, int32_t index) {
                Core::StatModifier* bonus = advanced->tierUpgradesModifiers[static_cast<size_t>(index)].get();
                refreshers->push_back([bonus, advanced, ctx, view = &row] {
                    const int32_t tier = advanced->Tier();
                    // The mark appears under the same condition as the Default state: a bonus of
                    // tier 4 is marked from tier 4 on.
                    const char* mark = bonus->UnlockAtTier > tier ? "" : " <sprite name=\"CheckMark\">";
                    // A bonus whose stat has no style keeps its old text, but its state is still
                    // updated.
                    if (std::optional<std::string> stat = StatTitle(*ctx, bonus->statType, bonus->name))
                        view->SetText(TextRole::Value,
                                      fmt::format("{} {} - {} {}{}", bonus->UnlockAtTier, Phrase("TIER"),
                                                  *stat, bonus->ToString(), mark));
                    view->SetState(TierBonusRowState(bonus->UnlockAtTier, tier));
                });
            },
            true);

    // Rows first, then the parts of the window outside the lists. The closure shares ownership of
    // the refreshers, which keeps them alive after Bind ends.
    refresh_ = [this, refreshers] {
        for (const auto& refresh : *refreshers)
            refresh();
        UpdateView();
    };
    // A change of resources can alter the colours of the costs and whether the tier button may be
    // pressed, so everything is redrawn.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this] { refresh_(); });
    // True stands for the basic tab. The state set here shows one panel and hides the other, as
    // arranged at the end of BuildTrainingWindow.
    Subscribe<bool>(advanced->SelectedTab, [view = &window](const bool&, const bool& basic) {
        view->SetState(basic ? StateRole::Active : StateRole::Inactive);
    });
    Subscribe<int32_t>(*advanced->data->tier, [this](const int32_t&, const int32_t&) { refresh_(); });
    Subscribe<int32_t>(advanced->TierUpgradesCount, [this](const int32_t&, const int32_t&) { refresh_(); });
    // The values are ignored; the notification alone asks for the redraw.
    Subscribe<bool>(advanced->ForceUpdate, [this](const bool&, const bool&) { refresh_(); });
    // The basic tab can always be chosen, so its button just sets SelectedTab. The advanced one
    // goes through SwitchToAdvanced, which may refuse.
    OnClick(window, ButtonRole::Upgrades, [advanced] { advanced->SelectedTab.Value(true); });
    OnClick(window, ButtonRole::ExpensiveTraining, [this] { SwitchToAdvanced(); });
}

// Updates the tier heading, progress, price and button of the advanced training. The model is
// looked up again and checked, so a call without one, or without a view, changes nothing.
void TrainingPresenter::UpdateView() {
    auto* repository = ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>();
    ExpensiveTrainingModel* advanced = repository != nullptr ? repository->Model() : nullptr;
    if (advanced == nullptr || view == nullptr || view->view == nullptr)
        return;
    StatefulComponent& window = *view->view;
    const int32_t count = advanced->TierUpgradesCount.Value();
    const int32_t maxima = advanced->MaxTierUpgradesCount.Value();
    window.SetText(TextRole::Level, fmt::format("{} {}", advanced->Tier(), Phrase("LVL")));
    window.SetText(TextRole::Amount, fmt::format("{}/{}", count, maxima));
    std::string cost;
    // The order matters: the highest tier has no next price, so it is tested first. Otherwise the
    // price appears only once all upgrades of the tier are bought; until then the text gives the
    // number still to buy, 3 when 7 of 10 are done.
    if (advanced->AtMaxTier())
        cost = Phrase("MAX");
    else if (advanced->AllTierUpgradesUpgraded())
        cost = Colored(advanced->GetTierCost(), *ctx, false);
    else
        cost = Engine::FormatText(Phrase("TRAINING_BUY_REQUIREMENT"), maxima - count);
    window.SetText(TextRole::UpgradeCost, cost);
    // A local copy, so that the handler captures the context pointer itself and not the presenter.
    Core::GameContext* context = ctx;
    OnClick(
        window, ButtonRole::Upgrade,
        [advanced, context] {
            advanced->TryUpgrade(*context);
            // Runs after a refused upgrade as well, as the result of TryUpgrade is not looked at.
            advanced->Refresh();
        },
        advanced->CanUpgrade(*ctx));
    // The casts keep the fraction that integer division would drop: 6 of 8 fills 0.75. With a
    // maximum of 0 the bar is empty and nothing is divided by zero.
    if (StatefulUI::ImageReference* progress = window.GetImage(StatefulUI::ImageRole::Progress))
        if (progress->Image.Get() != nullptr)
            progress->Image->SetFillAmount(maxima > 0 ? static_cast<float>(count) / static_cast<float>(maxima)
                                                      : 0.0f);
    // The advanced tab is dimmed until the advanced training is bought.
    if (StatefulUI::ObjectReference* fade = window.GetObject(StatefulUI::ObjectRole::FadeGroup))
        if (fade->Object.Get() != nullptr)
            if (auto* group = fade->Object->GetComponent<Engine::CanvasGroup>())
                group->alpha = advanced->IsUnlocked() ? 1.0f : 0.5f;
}

void TrainingPresenter::SwitchToAdvanced() {
    auto* repository = ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>();
    ExpensiveTrainingModel* advanced = repository != nullptr ? repository->Model() : nullptr;
    // Setting SelectedTab is enough to switch, as its subscription changes the panels. While the
    // training is locked the value is left alone, so the current tab stays open behind the
    // message.
    if (advanced != nullptr && advanced->IsUnlocked()) {
        advanced->SelectedTab.Value(false);
        return;
    }
    Game::UI::MessagePopUpProcess process;
    process.message = "ADVANCED_GYM_UNLOCK";
    Core::ExecuteProcess(*ctx, process);
}

namespace {

// For fixed texts that need no role, because nothing looks them up again after the window is
// built.
Engine::RichText& Caption(Engine::GameObject& parent, std::string name, std::string text) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), &parent.transform());
    auto* label = object->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*label, std::move(text));
    return *label;
}

Engine::Button& LabelledButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                               const char* text, Engine::Transform* parent) {
    Engine::Button& button = view.Button(role, name, parent);
    button.targetGraphic = &Fill(button.gameObject(), Looks::Accent);
    Engine::RichText& label = Caption(button.gameObject(), "Label", text);
    // Anchored to all four corners with no extra size, so the label covers the whole button and
    // follows its size.
    Place(label.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(label, 26.0f, Looks::TextDark, true);
    return button;
}

// The layout group stacks the rows but leaves their heights alone, so each keeps the height its
// own builder gives it. With upgrade rows 66 high and a spacing of 6, each row starts 72 below the
// one before.
StatefulUI::ContainerView& List(StatefulUI::ViewBuilder& view, ContainerRole role, const char* name,
                                const char* itemKey, Engine::GameObject& parent) {
    StatefulUI::ContainerView& list = view.Container(role, name, itemKey, &parent.transform());
    auto* rows = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    rows->SetSpacing(6.0f);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
    return list;
}

// The state shows one of the two colours on the row.
void RowColours(StatefulUI::ViewBuilder& item, Engine::Image& background,
                std::initializer_list<std::pair<StateRole, Engine::Color>> colours) {
    // Each state gets one entry that recolours the same background. The entry stores a pointer to
    // the image, which therefore has to live as long as the row's states.
    for (const auto& [role, color] : colours) {
        StatefulUI::StateDescription& fill =
            item.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
}

}  // namespace

// Lays out the header, the tab buttons and two panels that share one area. Texts and lists get
// roles and stay empty here; Bind and UpdateView fill them.
void BuildTrainingWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::GameObject& panel = UI::DimmedPanel(view, {1100.0f, 680.0f})->gameObject();
    Engine::RichText& header = Caption(panel, "Header", "GYM");
    Place(header.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 60.0f}, {0.0f, -40.0f});
    Style(header, 44.0f, Looks::Accent, true);
    Engine::Button& close = LabelledButton(view, ButtonRole::Close, "Close", "X", &panel.transform());
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {64.0f, 64.0f}, {-45.0f, -45.0f});

    Engine::Button& basicTab =
        LabelledButton(view, ButtonRole::Upgrades, "BasicTab", "TRAINING_BASIC", &panel.transform());
    Place(basicTab.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {220.0f, 52.0f}, {150.0f, -105.0f});
    // The advanced tab sits in a group that dims it while the advanced training is locked.
    Engine::GameObject& fade =
        view.Object(StatefulUI::ObjectRole::FadeGroup, "AdvancedTabFade", &panel.transform());
    // The group is stretched over the whole panel, so the advanced tab inside it can be placed
    // with the same anchors and height as the basic tab outside it.
    Place(fade, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    fade.AddComponent<Engine::CanvasGroup>();
    Engine::Button& advancedTab = LabelledButton(view, ButtonRole::ExpensiveTraining, "AdvancedTab",
                                                 "TRAINING_ADVANCED", &fade.transform());
    // Both tabs are 220 wide and their positions, 150 and 390, lie 240 apart, which leaves a gap
    // of 20.
    Place(advancedTab.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {220.0f, 52.0f}, {390.0f, -105.0f});

    Engine::GameObject& basic = view.Panel("Basic", &panel.transform());
    Place(basic, {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -170.0f}, {0.0f, -60.0f});
    StatefulUI::ContainerView& stats =
        List(view, ContainerRole::Stats, "Stats", TrainingPresenter::StatItemKey, basic);
    Place(stats.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});

    Engine::GameObject& advanced = view.Panel("Advanced", &panel.transform());
    // The same place as the basic panel: the two overlap, and the window's state decides which one
    // is active.
    Place(advanced, {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -170.0f}, {0.0f, -60.0f});
    // The window's Level and UpgradeCost texts belong to the tier. The rows use the same roles on
    // components of their own, so the two do not clash.
    Engine::RichText& tier = view.Text(TextRole::Level, "Tier", {}, &advanced.transform());
    Place(tier.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {160.0f, 40.0f}, {90.0f, -20.0f});
    Style(tier, 30.0f, Looks::Accent, true);
    Engine::RichText& amount = view.Text(TextRole::Amount, "Amount", {}, &advanced.transform());
    Place(amount.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {160.0f, 40.0f}, {260.0f, -20.0f});
    Style(amount, 30.0f, Looks::Text, true);
    Engine::RichText& cost = view.Text(TextRole::UpgradeCost, "TierCost", {}, &advanced.transform());
    Place(cost.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {340.0f, 40.0f}, {530.0f, -20.0f});
    Style(cost, 26.0f, Looks::Text, true);
    Engine::Button& tierUp =
        LabelledButton(view, ButtonRole::Upgrade, "TierUp", "TRAINING_TIER_UP", &advanced.transform());
    Place(tierUp.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {200.0f, 48.0f}, {-110.0f, -20.0f});
    StatefulUI::ContainerView& items =
        List(view, ContainerRole::Items, "Items", TrainingPresenter::StatItemKey, advanced);
    // The upgrades take the left 62 percent of the width and the tier bonuses start at 64 percent,
    // leaving a narrow gap between the lists.
    Place(items.gameObject(), {0.0f, 0.0f}, {0.62f, 1.0f}, {0.0f, -60.0f}, {0.0f, -30.0f});
    StatefulUI::ContainerView& tiers =
        List(view, ContainerRole::Tiers, "Tiers", TrainingPresenter::TierItemKey, advanced);
    Place(tiers.gameObject(), {0.64f, 0.0f}, {1.0f, 1.0f}, {0.0f, -60.0f}, {0.0f, -30.0f});

    // Active is the basic tab, Inactive the advanced one.
    for (const auto& [role, basicShown] :
         {std::pair{StateRole::Active, true}, std::pair{StateRole::Inactive, false}}) {
        // Each state sets both panels, so switching in either direction needs no clean-up: Active
        // turns basic on and advanced off, Inactive the reverse.
        StatefulUI::StateReference& state = view.State(role);
        StatefulUI::StateDescription& first = state.Add(StatefulUI::StateDescriptionTargetType::SceneObject);
        first.SceneObject = &basic;
        first.SceneObjectIsActive = basicShown;
        StatefulUI::StateDescription& second = state.Add(StatefulUI::StateDescriptionTargetType::SceneObject);
        second.SceneObject = &advanced;
        second.SceneObjectIsActive = !basicShown;
    }
}

// The row of an upgrade line, basic or advanced. It has to offer every role that the closures in
// Bind set, from the icon to the upgrade button.
void BuildTrainingStat(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {640.0f, 66.0f});
    Engine::Image& background = Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(StatefulUI::ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {52.0f, 52.0f}, {36.0f, 0.0f});
    struct Column {
        TextRole role;
        const char* name;
        float x;
    };
    const Column texts[] = {{TextRole::Title, "Title", 70.0f},
                            {TextRole::Level, "Level", 200.0f},
                            {TextRole::Value, "Value", 290.0f},
                            {TextRole::Tier, "Tier", 200.0f}};
    for (const auto& [role, name, x] : texts) {
        Engine::RichText& text = item.Text(role, name);
        // x is the column's left edge, and adding half of the 180 width gives its centre: the
        // Value column with x 290 is centred at 380 and reaches from 290 to 470.
        Place(text.gameObject(), {0.0f, 0.0f}, {0.0f, 1.0f}, {180.0f, 0.0f}, {x + 90.0f, 0.0f});
        Style(text, 20.0f, Looks::Text, false);
    }
    Engine::Button& upgrade = item.Button(ButtonRole::Upgrade, "Upgrade");
    Place(upgrade.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {170.0f, 52.0f}, {-95.0f, 0.0f});
    upgrade.targetGraphic = &Fill(upgrade.gameObject(), Looks::Accent);
    // The price is a child of the button and fills it, so it serves as the button's label.
    Engine::RichText& cost = item.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Place(cost.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(cost, 20.0f, Looks::TextDark, true);
    // These are the two states TieredRowLock returns; basic rows only ever get Unlocked.
    RowColours(item, background,
               {{StateRole::Unlocked, Looks::Row}, {StateRole::Locked, Looks::RowInactive}});
}

// The row of one tier bonus. A single Value text holds the tier, the stat, the amount and the
// check mark, which Bind joins into one string.
void BuildTrainingTier(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {380.0f, 56.0f});
    Engine::Image& background = Fill(root, Looks::Row);
    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    Place(value.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, 0.0f});
    Style(value, 20.0f, Looks::Text, false);
    // One colour for each state TierBonusRowState can return; a state added there needs an entry
    // here, or the row would keep its former colour.
    RowColours(item, background,
               {{StateRole::Default, Looks::Accent},
                {StateRole::Locked, Looks::Row},
                {StateRole::Inactive, Looks::RowInactive}});
}

}  // namespace Orvane::Features::Training
