/*
 * Fills the coffee shop's window and keeps its rows current, and builds the window and row
 * templates. Bind picks the shop, sorts its upgrades and has the container call BindStatView for
 * each row, which writes the fixed parts and leaves the rest to UpdateStatView. A change of
 * resources runs UpdateStatView again over statBindings, the list of row and upgrade pairs that
 * Bind, Close and Dispose clear. The builders give the views the roles through which the presenter
 * later finds them.
 */
#include "Features/EliteTraining/Private/EliteTrainingPresenter.h"

#include <memory>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/EliteTraining/EliteTrainingModel.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/User/UserRepository.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::EliteTraining {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::StatefulComponent;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

namespace {

using UpgradeList = Core::List<EliteTrainingUpgradeModel*>;

void PlayClick(Core::GameContext& ctx) {
    Game::PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(ctx, sound);
}

// Null when the repository is absent or holds no model yet. The repository keeps ownership of the
// result.
EliteTrainingModel* ShopOf(Core::GameContext& ctx) {
    auto* repository = ctx.Find<EliteTrainingRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

void SetIcon(Core::GameContext& ctx, StatefulComponent& view, StatefulUI::RoleOf<ImageRole> role,
             const std::string& key) {
    view.SetImageByRawRole(role,
                           StatefulUISupport::GetIcon(ctx.GetKeyBin<StatefulUISupport::IconData*>(), key));
}

}  // namespace

void EliteTrainingPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Cleared ahead of the early return below, so a binding that stops there leaves no pairs from
    // the previous opening.
    statBindings.clear();
    // A shop set beforehand wins. The fallback is stored in the member, so later openings use it
    // too unless another is set.
    if (model == nullptr)
        model = ShopOf(context);
    if (root.view == nullptr || model == nullptr)
        return;
    UI::UIExtensions::BindCloseButtons(*this, context);

    StatefulUI::ContainerReference* stats = nullptr;
    if (root.view->TryGetContainer(ContainerRole::Stats, stats) && stats->container != nullptr) {
        // Those below their top first, each part in table order.
        std::unique_ptr<UpgradeList> ordered = Core::ListPool<EliteTrainingUpgradeModel*>::Rent();
        // Two passes over the table keep its order within each part. With A and C at their top and
        // B and D below it, the rows come out as B, D, A, C.
        for (const bool max : {false, true})
            for (const auto& upgrade : model->upgradeModels)
                if (upgrade->IsMaxLevel() == max)
                    Core::Add(*ordered, upgrade.get());
        stats->container->SetData(
            context, *ordered, [this, &context](StatefulComponent& row, EliteTrainingUpgradeModel* upgrade) {
                BindStatView(row, *upgrade, context);
            });
        // The row bindings point to the upgrades themselves, not into this list, so it can return
        // to the pool after SetData.
        Core::ListPool<EliteTrainingUpgradeModel*>::Release(std::move(ordered));
    }

    // Rows are rewritten in place. One that reaches its top level while the window is open
    // therefore keeps its position until the next Bind sorts again.
    if (auto* resources = context.Find<GameResources::ResourcesRepository>())
        Subscribe<void>(*resources, [this, &context] {
            for (const auto& [view, upgrade] : statBindings)
                UpdateStatView(*view, *upgrade, context);
        });
}

void EliteTrainingPresenter::Close(Core::GameContext& context) {
    BasePresenter::Close(context);
    // The rows belong to the view, so the pointers to them are dropped when the window closes.
    statBindings.clear();
}

void EliteTrainingPresenter::Dispose() {
    BasePresenter::Dispose();
    statBindings.clear();
}

// Records the pair, writes what stays the same for an upgrade (icons and title) and lets
// UpdateStatView fill in everything that depends on level or resources.
void EliteTrainingPresenter::BindStatView(StatefulComponent& statView, EliteTrainingUpgradeModel& upgrade,
                                          Core::GameContext& context) {
    statBindings.emplace_back(&statView, &upgrade);
    SetIcon(context, statView, ImageRole::Icon, upgrade.staticData->icon);
    SetIcon(context, statView, ImageRole::SlotIcon, upgrade.staticData->businessIcon);
    statView.SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase(upgrade.staticData->name));
    UpdateStatView(statView, upgrade, context);
}

// Runs once at binding and again at each resource change, so each step has to give the same result
// when repeated on the same row.
void EliteTrainingPresenter::UpdateStatView(StatefulComponent& statView, EliteTrainingUpgradeModel& upgrade,
                                            Core::GameContext& context) {
    const bool max = upgrade.IsMaxLevel();
    // Level 3 of 10 shows the word for level with "3/10" on the line below.
    statView.SetText(
        TextRole::Level,
        Engine::FormatText("{0}\n{1}/{2}", StatefulUI::LocalizationUtils::GetPhrase("LEVEL", "LEVEL"),
                           upgrade.Level(), upgrade.balance->maxLevel));
    const std::string current = upgrade.modifier->ToString();
    // The modifier is asked for the value at the level being bought: at level 3 it gets 4, and the
    // text reads as the current value, an arrow and the new value in green. At the top there is no
    // next level, so the current value stands alone.
    statView.SetText(TextRole::Value,
                     max ? current
                         : Engine::FormatText("{0} > <color=green>{1}", current,
                                              upgrade.modifier->NextLevelValue(upgrade.Level() + 1)));
    // No cost is requested at the top level. Below it, the price needs the player's resources for
    // its colour; without that repository the cost text stays as it was.
    if (max) {
        statView.SetText(TextRole::UpgradeCost, StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX"));
    } else if (auto* resources = context.Find<GameResources::ResourcesRepository>()) {
        std::unique_ptr<GameResources::CostList> cost = upgrade.GetUpgradeCost();
        statView.SetText(TextRole::UpgradeCost,
                         std::string(GameResources::ToColoredCost(*cost, *resources, false, false).View()));
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    }
    StatefulUI::ButtonReference* reference = statView.GetButton(ButtonRole::Upgrade);
    Engine::Button* button = reference != nullptr ? reference->Button.Get() : nullptr;
    // A row without an upgrade button still has its texts updated.
    if (button == nullptr)
        return;
    // This tests the inherited ctx, not the context parameter; while it is null the button stays
    // disabled.
    button->interactable = ctx != nullptr && upgrade.CanUpgrade(*ctx);
    // The listener is added at each update, so the old ones go first. Otherwise a row updated
    // three times would try to buy three levels with one click.
    button->onClick.RemoveAllListeners();
    // Holds the upgrade by reference, so the model has to outlive the row's listener. TryUpgrade
    // decides afresh at the click, whatever the button's state was when last drawn.
    button->onClick.AddListener([&upgrade, &context] {
        PlayClick(context);
        // Only a level bought counts as upgrade activity.
        if (upgrade.TryUpgrade(context))
            if (auto* users = context.Find<User::UserRepository>(); users != nullptr && users->model)
                users->model->upgradeActivityLastMinute += 1;
    });
}

namespace {

// A float for the spacing arithmetic; the grid's column count converts it to an integer.
constexpr float Columns = 6.0f;
// Shared by the grid's cells and the row template, so the two sizes change together.
const Engine::Vector2 Cell{200.0f, 40.0f};
const Engine::Color ButtonFill{0.36f, 0.25f, 0.08f, 1.0f};

// Anchors the text to the middle of the row's left edge, so position counts from there: x to the
// right, y up from the middle line.
Engine::RichText& RowText(StatefulUI::ViewBuilder& row, StatefulUI::RoleOf<TextRole> role, const char* name,
                          Engine::Vector2 size, Engine::Vector2 position, float fontSize,
                          Engine::Transform* parent = nullptr) {
    Engine::RichText& text = row.Text(role, name, {}, parent);
    Place(text.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, size, position);
    Style(text, fontSize, Looks::Text, false);
    return text;
}

}  // namespace

void BuildEliteTrainingWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    // The 90 rows at once in the window's 1280 x 720: six columns of fifteen.
    Engine::Transform& panel = *UI::DimmedPanel(view, {1260.0f, 708.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, &panel);
    StatefulUI::LocalizeCaption(title, "COFFEE_SHOP");
    // Stretched across the panel's top edge and 200 narrower than the panel, which makes it 1060
    // wide and leaves room at the side for the Close button.
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 44.0f}, {0.0f, -26.0f});
    Style(title, 34.0f, Looks::Accent, true);

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", &panel);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {44.0f, 44.0f}, {-28.0f, -26.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "X", 28.0f, Looks::Text);

    StatefulUI::ContainerView& stats =
        view.Container(ContainerRole::Stats, "Stats", EliteTrainingPresenter::ItemKey, &panel);
    // Stretched over the panel less 24 by 60, which leaves 1236 x 648 for the grid.
    Place(stats.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-24.0f, -60.0f}, {0.0f, -24.0f});
    auto* grid = stats.gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(Cell);
    // The width left by the columns is shared among the gaps between them: (1236 - 6 * 200) / 5 =
    // 7.2. Down the column, fifteen rows of 40 with fourteen gaps of 3 take 642 of the 648
    // available. A change to the panel or container width has to be carried into the 1236.
    grid->SetSpacing({(1236.0f - Columns * Cell.x) / (Columns - 1.0f), 3.0f});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(static_cast<int32_t>(Columns));
}

// The roles given here are those that BindStatView and UpdateStatView write to, so the two sides
// have to agree.
void BuildEliteTrainingItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder row(root);
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, Cell);
    Fill(root, Looks::Row);

    Engine::Image& icon = row.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {32.0f, 32.0f}, {20.0f, 0.0f});
    // The paying business in the icon's corner.
    Engine::Image& business = row.Image(ImageRole::SlotIcon, "SlotIcon", {}, &icon.transform());
    // A child of the icon and anchored to its lower right corner, so it moves along with the icon.
    Place(business.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {16.0f, 16.0f}, {0.0f, 2.0f});

    // Title and Value stack around the middle line: 18 high and centred at 9 and -10, they cover 0
    // to 18 and -19 to -1, inside the row's half height of 20.
    RowText(row, TextRole::Title, "Title", {80.0f, 18.0f}, {84.0f, 9.0f}, 12.0f);
    RowText(row, TextRole::Value, "Value", {80.0f, 18.0f}, {84.0f, -10.0f}, 11.0f);
    RowText(row, TextRole::Level, "Level", {38.0f, 34.0f}, {142.0f, 0.0f}, 9.0f);

    Engine::Button& upgrade = row.Button(ButtonRole::Upgrade, "Upgrade");
    Place(upgrade.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {36.0f, 34.0f}, {-19.0f, 0.0f});
    // Dark, so that the price reads white when held and red when short.
    upgrade.targetGraphic = &Fill(upgrade.gameObject(), ButtonFill);
    // Stretched over the whole button as its child, so a change to the button's size carries the
    // price text with it.
    Engine::RichText& cost = row.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Place(cost.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(cost, 10.0f, Looks::Text, true);
}

}  // namespace Orvane::Features::EliteTraining
