/*
 * Builds the gun store window and its weapon cell in code, and ties a built window to the store
 * model. The builders create texts, buttons and containers under roles, and Bind finds them again
 * by those same roles, so a role changed on one side must change on the other. Clicks go straight
 * to the model, and the results come back through subscriptions to the resources, to each weapon's
 * opened flag and to the store's remaining time. Prices and states are written only inside those
 * subscriptions.
 */
#include "Features/GunStore/Private/GunStorePresenter.h"

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunStore/GunStoreModel.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/ItemsMerge/MergeCells.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::GunStore {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Cells = ItemsMerge::Cells;
namespace Layout = Game::UI::Layout;
namespace Looks = Game::UI::WindowLooks;

namespace {

// Takes ownership of the cost list and keeps it in a guard until the function returns, so callers
// can pass a freshly made list and forget it. The coloured text is copied into a string of its own
// before the guard goes, so the result depends on neither the list nor the formatter's buffer.
std::string Colored(std::unique_ptr<GameResources::CostList> cost, const GameResources::ResourcesRepository& resources) {
    GameResources::RentedCost rented{std::move(cost)};
    return std::string(GameResources::ToColoredCost(*rented.cost, resources, true, false).View());
}

}  // namespace

void GunStorePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Opened without a model (the debug console's window command): the game's own store.
    if (model == nullptr)
        if (auto* repository = context.Find<GunStoreRepository>())
            model = repository->model.get();
    // Nothing is wired without a view or a model, so everything below may use both as references.
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    GunStoreModel& store = *model;
    auto& resources = GameResources::ResourcesRepository::Of(context);
    UI::UIExtensions::BindCloseButtons(*this, context);
    // The handlers keep references to the store and the context, so both must outlive the window's
    // buttons. The sound plays before the roll is tried, whether or not the roll succeeds.
    Cells::OnClick(window, ButtonRole::Roll, [&store, &context] {
        UI::UIExtensions::PlayCloseSound(context);
        store.TryRoll(context, 1);
    });
    Cells::OnClick(window, ButtonRole::RollTen, [&store, &context] {
        UI::UIExtensions::PlayCloseSound(context);
        store.TryRoll(context, 10);
    });
    if (StatefulUI::ContainerReference* items = window.GetContainer(ContainerRole::Items);
        items != nullptr && items->container != nullptr)
        items->container->SetData(
            context, static_cast<int32_t>(store.itemModels.size()),
            [this, &store, &resources, &context](StatefulComponent& cell, int32_t index) {
                // The index runs over itemModels, whose size was given as the cell count, so it
                // stays in range as long as the list doesn't shrink while the window is bound.
                GunStoreItemModel& item = *store.itemModels[static_cast<std::size_t>(index)];
                StatefulUISupport::SetImage(cell, ImageRole::Icon, item.staticData->icon, context);
                cell.SetText(TextRole::Title, item.staticData->title);
                // The handlers below run long after this callback has returned, so they copy plain
                // pointers to the weapon and the cell. The weapon model must therefore live as
                // long as the cell's subscriptions.
                GunStoreItemModel* weapon = &item;
                Cells::OnClick(cell, ButtonRole::Upgrade, [weapon, &context] { weapon->TryOpen(context); });
                StatefulComponent* view = &cell;
                // The coloured price is worked out from the resources as well as the cost, so it
                // is rebuilt on every resource change.
                Subscribe<void>(resources, [view, weapon, &resources] {
                    view->SetText(TextRole::UpgradeCost, Colored(weapon->GetUpgradeCost(), resources));
                });
                // Active means the weapon is already opened and Inactive that it can still be
                // bought; the cell builder ties the Upgrade button's visibility to these two
                // states.
                Subscribe<bool>(*item.data->opened, [view](const bool&, const bool& opened) {
                    view->SetState(opened ? StateRole::Active : StateRole::Inactive);
                });
            },
            true);
    // Looked up once and copied into the subscription, so every later price update reuses the same
    // phrase.
    const std::string roll = StatefulUI::LocalizationUtils::GetPhrase("ROLL", "ROLL");
    Subscribe<void>(resources, [&window, &store, &resources, roll] {
        // The phrase goes on the first line and the price on the second. The ten-roll label adds
        // X10 and asks the model for the price of ten, so any rule for that price stays in
        // GetRollCost.
        window.SetText(TextRole::RollCost, Engine::FormatText("{0}\n{1}", roll, Colored(store.GetRollCost(1), resources)));
        window.SetText(TextRole::RollCostTen,
                       Engine::FormatText("{0} X10\n{1}", roll, Colored(store.GetRollCost(10), resources)));
    });
    // Both lines are redrawn when the time left changes; the roll count is not part of the
    // notification and is read from the data at that moment.
    Subscribe<int64_t>(store.diff, [&window, &store](const int64_t&, const int64_t& left) {
        window.SetText(TextRole::Description, Engine::FormatText("ROLLS: {0}\nREFRESH IN: {1}",
                                                                 store.data->rolls->Value(),
                                                                 Core::FloatExtension::TimeString(left)));
    });
}

// Only creates and places the elements; their texts and cells stay unfilled until Bind runs.
void BuildGunStoreWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = Game::UI::BuildWindowRoot(root);
    Engine::Transform* panel = Cells::ShopPanel(view, "GUN_STORE", 680.0f);

    Engine::RichText& description = view.Text(TextRole::Description, "Description", {}, panel);
    Layout::Pin(description.gameObject(), Layout::TopLeft, {460.0f, 70.0f}, {260.0f, -110.0f});
    Game::UI::Style(description, 26.0f, Looks::Text, false);

    // The list creates its cells by CellKey, so that key has to lead to the layout made by
    // BuildGunStoreItem.
    StatefulUI::ContainerView& items = view.Container(ContainerRole::Items, "Items", GunStorePresenter::CellKey, panel);
    // The insets keep 150 units free above the list for the heading and description, and 130 below
    // it for the two roll buttons.
    Layout::Stretch(items.gameObject(), {.left = 30.0f, .top = 150.0f, .right = 30.0f, .bottom = 130.0f});
    Layout::Grid(items.gameObject(), {360.0f, 120.0f}, {16.0f, 16.0f});

    // The two roll buttons sit at -220 and 220, mirrored about the middle. Each price label is a
    // child of its button and stretched over it, so it follows the button when that is moved or
    // resized.
    Engine::Button& one = Game::UI::WideButton(view, ButtonRole::Roll, "Roll", panel, "", {-220.0f, 90.0f}, Looks::Accent);
    Engine::RichText& oneCost = view.Text(TextRole::RollCost, "RollCost", {}, &one.transform());
    Layout::Stretch(oneCost.gameObject());
    Game::UI::Style(oneCost, 30.0f, Looks::TextDark, true);
    Engine::Button& ten =
        Game::UI::WideButton(view, ButtonRole::RollTen, "RollTen", panel, "", {220.0f, 90.0f}, Looks::Accent);
    Engine::RichText& tenCost = view.Text(TextRole::RollCostTen, "RollCostTen", {}, &ten.transform());
    Layout::Stretch(tenCost.gameObject());
    Game::UI::Style(tenCost, 30.0f, Looks::TextDark, true);
}

void BuildGunStoreItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder cell(root);
    // The same 360 by 120 as the grid cell in BuildGunStoreWindow; change both together or the
    // cells will overlap or leave gaps.
    Layout::Pin(root, Layout::TopLeft, {360.0f, 120.0f});
    Game::UI::Fill(root, Looks::Row);
    Engine::Image& icon = cell.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {96.0f, 96.0f}, {60.0f, 0.0f});
    Engine::RichText& title = cell.Text(TextRole::Title, "Title");
    Layout::Pin(title.gameObject(), Layout::TopLeft, {230.0f, 40.0f}, {240.0f, -28.0f});
    Game::UI::Style(title, 26.0f, Looks::Text, false);
    Engine::Button& open = cell.Button(ButtonRole::Upgrade, "Upgrade");
    Layout::Pin(open.gameObject(), Layout::BottomLeft, {230.0f, 50.0f}, {240.0f, 35.0f});
    // The fill is created first because the button needs an existing graphic as its target.
    open.targetGraphic = &Game::UI::Fill(open.gameObject(), Looks::Accent);
    // Parented to the button, so the price disappears together with it once the weapon is opened.
    Engine::RichText& cost = cell.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &open.transform());
    Layout::Stretch(cost.gameObject());
    Game::UI::Style(cost, 24.0f, Looks::TextDark, true);
    // An opened weapon needs no more opening.
    Game::UI::ShowIn(cell, StateRole::Inactive, StateRole::Active, open.gameObject());
}

}  // namespace Orvane::Features::GunStore
