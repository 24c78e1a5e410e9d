/*
 * Fills, updates and lays out two windows: one over a business and its batch, and one that picks
 * its manager. The Build functions create the parts and tie them to roles and states; Bind later
 * finds them by role, wires the buttons and subscribes to the business's data. A click changes the
 * model through a call such as Upgrade or AssignManager, and data changes come back through
 * subscriptions that redraw the part concerned. So a role or state used by a Build function must
 * match the one its presenter asks for.
 */
#include "Features/Business/Private/BusinessPresenters.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/Private/BusinessManagers.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/CheatVariables.h"
#include "Game/UI/Layout.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Business {

namespace {

using Companions::CompanionModel;
using Core::FloatExtension;
using GameResources::CostList;
using GameResources::ResourcesRepository;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Style;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

// Every button of the role gets `action`; `withClear` drops what earlier openings left first.
template <class Action>
void OnClick(StatefulComponent& c, ButtonRole role, Action action, bool withClear = true) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get()) {
            // Callers such as SetManagerState run again on the same view with new captures.
            // Without the clear, the second run would leave two listeners and one click would act
            // twice. The clear also removes listeners that other code put on the button.
            if (withClear)
                button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
        }
}

// Puts one item per entry of `list` into the container of that role. A window lacking the role, or
// whose reference holds no container, is left as it is.
void FillResources(StatefulComponent& window, ContainerRole role, const CostList& list, Core::GameContext& ctx) {
    StatefulUI::ContainerReference* container = nullptr;
    if (!window.TryGetContainer(role, container) || container->container == nullptr)
        return;
    ResourcesRepository& resources = ResourcesRepository::Of(ctx);
    container->container->SetData(ctx, list, [&](StatefulComponent& item, const GameResources::ResourceData& entry) {
        if (const GameResources::ResourceModel& held = resources.ModelOf(entry.key); held.staticData != nullptr)
            StatefulUISupport::SetImage(item, ImageRole::Icon, held.staticData->icon, ctx);
        item.SetText(TextRole::Value, FloatExtension::Format(entry.value));
    });
}

// Paints the companion's rarity colour on the background and the rarity strip. Without a
// RaritiesConfig, or without an entry for this rarity, the images keep the colour they had.
void ColorByRarity(StatefulComponent& c, const CompanionModel& companion, Core::GameContext& ctx) {
    const auto* rarities = ctx.Find<UI::RaritiesConfig>();
    if (rarities == nullptr)
        return;
    const auto style = rarities->find(companion.Rarity());
    if (style == rarities->end())
        return;
    for (ImageRole role : {ImageRole::Background, ImageRole::Rarity})
        for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(c, role))
            if (Engine::Image* picture = image->Image.Get())
                picture->color = style->second.color;
}

// Gives an empty text when the companion has no modifier at `index`, so callers need no length
// check.
std::string ModifierText(const CompanionModel& companion, std::size_t index) {
    return index < companion.businessModifiers.size() ? companion.businessModifiers[index]->ToString() : std::string();
}

// A companion's face on a manager view: picture, rarity colours, name, level and what it adds.
void ShowCompanion(StatefulComponent& c, const CompanionModel& companion, Core::GameContext& ctx) {
    StatefulUISupport::SetImage(c, ImageRole::Icon, companion.staticData->icon, ctx);
    ColorByRarity(c, companion, ctx);
    c.SetText(TextRole::Title, companion.Key());
    c.SetText(TextRole::Level, fmt::format("LVL {}", companion.Level()));
    // The place in `businessModifiers` decides the label: entry 0 goes beside the money sprite and
    // entry 1 beside the time sprite. A companion with a single modifier shows the time sprite
    // with nothing after it, and reordering the list would swap the two meanings.
    c.SetText(TextRole::Production, fmt::format("<sprite=\"Money\" index=0> {}", ModifierText(companion, 0)));
    c.SetText(TextRole::Duration, fmt::format("<sprite=\"Time\" index=0> {}", ModifierText(companion, 1)));
}

StateRole EquippedState(bool equipped) {
    return equipped ? StateRole::Equipped : StateRole::Default;
}

}  // namespace

// Connects the built window to `model`, which OpenWithParams or SetData must have set beforehand.
// The listeners write to the model; the subscriptions carry its changes to UpdateLevel, Refresh,
// SetManagerState and UpdateProgress, or switch the window's state.
void BusinessPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    UI::UIExtensions::BindCloseButtons(*this, context);
    // The close buttons are bound before this check, so a window that has no model can still be
    // closed.
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    // The listeners and handlers copy these plain pointers, so the business and the context have
    // to outlive them.
    BusinessModel* m = model;
    Core::GameContext* c = &context;
    ResourcesRepository& resources = ResourcesRepository::Of(context);

    OnClick(window, ButtonRole::Upgrade, [c, m] { Upgrade(*m, *c); });
    OnClick(window, ButtonRole::Produce, [c, m] {
        m->StartProduction(ResourcesRepository::Of(*c), Game::CheatVariables::TotalSeconds());
    });
    OnClick(window, ButtonRole::Collect, [c, m] { m->Collect(ResourcesRepository::Of(*c)); });

    if (StatefulUI::ContainerReference* held = nullptr;
        window.TryGetContainer(ContainerRole::Resources, held) && held->container != nullptr) {
        // Static storage lets the item callback read the array without capturing it, even after
        // Bind has returned. The count passed is the array's size, so `index` is 0 or 1 and adding
        // a key here adds an item.
        static constexpr std::string_view Shown[] = {"Apple", "Money"};
        held->container->SetData(
            context, static_cast<int32_t>(std::size(Shown)),
            [this, &resources, c](StatefulComponent& item, int32_t index) {
                GameResources::ResourceModel& resource = resources.ModelOf(Shown[index]);
                if (resource.staticData != nullptr)
                    StatefulUISupport::SetImage(item, ImageRole::Icon, resource.staticData->icon, *c);
                Engine::Handle<StatefulComponent> shown(&item);
                Subscribe<double>(*resource.data->value, [shown](const double&, const double& amount) {
                    if (StatefulComponent* view = shown.Get())
                        view->SetText(TextRole::Value, FloatExtension::Format(amount));
                });
            },
            true);
    }

    const Core::BusinessDataModel& data = *m->data;
    Subscribe<int32_t>(*data.level, [this](const int32_t&, const int32_t& level) { UpdateLevel(level); });
    // A resource change also redraws the price, because ToColoredCost takes the held resources
    // into account.
    Subscribe<void>(resources, [this] { Refresh(); });
    Engine::Handle<StatefulComponent> shown(&window);
    auto state = [shown](StateRole role) {
        if (StatefulComponent* view = shown.Get())
            view->SetState(role);
    };
    // Automated wins over the other flags. When it turns off, the state is worked out again from
    // the other two, collecting first: with canCollect and inUse both true the window shows
    // CanCollect.
    Subscribe<bool>(*data.automated, [state, m](const bool&, const bool& automated) {
        state(automated                        ? StateRole::Automated
              : m->data->canCollect->Value() ? StateRole::CanCollect
              : m->data->inUse->Value()      ? StateRole::InUse
                                             : StateRole::Default);
    });
    // Here the flag that changed comes first and the other is the fallback: when inUse falls while
    // canCollect is already true, the window goes to CanCollect and not to Default.
    Subscribe<bool>(*data.inUse, [state, m](const bool&, const bool& inUse) {
        state(inUse ? StateRole::InUse : m->data->canCollect->Value() ? StateRole::CanCollect : StateRole::Default);
    });
    Subscribe<bool>(*data.canCollect, [state, m](const bool&, const bool& canCollect) {
        state(canCollect ? StateRole::CanCollect : m->data->inUse->Value() ? StateRole::InUse : StateRole::Default);
    });
    Subscribe<bool>(*data.equipped, [this](const bool&, const bool& equipped) { SetManagerState(equipped); });
    Subscribe<int64_t>(*data.remainingTime, [this](const int64_t&, const int64_t& left) { UpdateProgress(left); });
}

void BusinessPresenter::UpdateLevel(int32_t level) {
    if (view != nullptr && view->view != nullptr)
        view->view->SetText(TextRole::Title,
                            fmt::format("{} <color=#B6E8FF>LVL{}", model->staticData->businessType, level));
    Refresh();
}

// Redraws both batch lists and the upgrade price from the model. The Resources row is not touched,
// since its items follow their own amounts through the subscriptions made in Bind.
void BusinessPresenter::Refresh() {
    if (view == nullptr || view->view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *view->view;
    // The list is owned here until it goes back to the pool. FillResources has to come before
    // Release, because the move leaves `consumption` empty; the two lists below follow the same
    // order.
    std::unique_ptr<CostList> consumption = model->GetConsumption();
    FillResources(window, ContainerRole::Consumption, *consumption, *ctx);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(consumption));
    std::unique_ptr<CostList> production = model->GetProduction();
    FillResources(window, ContainerRole::Production, *production, *ctx);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(production));
    std::unique_ptr<CostList> cost = model->GetUpgradeCost();
    // View() is read within the statement that makes the coloured cost, while that result still
    // exists. The cost list too must stay out of the pool until the text is built.
    window.SetText(TextRole::UpgradeCost,
                   fmt::format("{} \n{}", StatefulUI::LocalizationUtils::GetPhrase("UPGRADE", "--"),
                               GameResources::ToColoredCost(*cost, ResourcesRepository::Of(*ctx), false, false).View()));
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

void BusinessPresenter::UpdateProgress(int64_t remainingSeconds) {
    if (view == nullptr || view->view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *view->view;
    const double speed = model->Speed();
    // The remaining time is divided by Speed(), and the bar gets what is missing to 1: with 15
    // left and a speed of 60, `left` is 0.25 and the bar is 0.75 full. A speed of 0 or less cannot
    // serve as the divisor, so it counts as nothing left and gives a full bar.
    const double left = speed > 0.0 ? static_cast<double>(remainingSeconds) / speed : 0.0;
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(window, ImageRole::Progress))
        if (Engine::Image* picture = image->Image.Get())
            picture->SetFillAmount(static_cast<float>(1.0 - left));
    window.SetText(TextRole::Timer, FloatExtension::TimeString(std::max<int64_t>(remainingSeconds, 0)));
}

void BusinessPresenter::SetManagerState(bool hasManager) {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulComponent* manager = view->view->GetInnerComponent(InnerComponentRole::Manager);
    if (manager == nullptr)
        return;
    manager->SetState(EquippedState(hasManager));
    BusinessModel* m = model;
    Core::GameContext* c = ctx;
    // The same button serves with and without a manager: it opens the selection window over this
    // same business.
    OnClick(*manager, ButtonRole::Equip, [c, m] {
        UI::UIExtensions::PlayCloseSound(*c);
        UI::Open<BusinessSelectManagerPresenter>(*c, *m);
    });
    if (CompanionModel* companion = hasManager ? ManagerOf(*model, *ctx) : nullptr)
        ShowCompanion(*manager, *companion, *ctx);
}

// Lists the player's companions and shows the present manager above them. Both parts listen to
// model data, so the click handlers for assigning and letting go make no redraw call.
void BusinessSelectManagerPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    BusinessModel* m = model;
    Core::GameContext* c = &context;
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(window, ButtonRole::Close))
        if (Engine::Button* button = reference->Button.Get())
            button->onClick.AddListener([this, c, button] {
                button->onClick.RemoveAllListeners();
                UI::UIExtensions::CloseWithSound(*this, *c);
            });

    if (StatefulUI::ContainerReference* inventory = nullptr;
        window.TryGetContainer(ContainerRole::Inventory, inventory) && inventory->container != nullptr) {
        // The number of items is taken from the bin at this moment, and `index` is a place in the
        // bin and not a key, so GetByIndex does the lookup.
        Core::KeyBin<CompanionModel*>& companions = context.GetKeyBin<CompanionModel*>();
        inventory->container->SetData(
            context, companions.iteration.length,
            [this, &companions, c, m](StatefulComponent& item, int32_t index) {
                CompanionModel* companion = Core::GetByIndex(companions, index);
                Engine::Handle<StatefulComponent> shown(&item);
                // The flag belongs to the companion and not to this business, so the item also
                // reads Equipped while the companion manages another one.
                Subscribe<bool>(*companion->data->usedAsManager, [shown](const bool&, const bool& used) {
                    if (StatefulComponent* view = shown.Get())
                        view->SetState(EquippedState(used));
                });
                ShowCompanion(item, *companion, *c);
                OnClick(item, ButtonRole::Equip, [c, m, companion] {
                    UI::UIExtensions::PlayCloseSound(*c);
                    AssignManager(*m, *companion, *c);
                });
                // Only the business's own manager is let go from its item.
                OnClick(item, ButtonRole::Unequip, [c, m, companion] {
                    UI::UIExtensions::PlayCloseSound(*c);
                    UnassignIfManager(*m, *companion);
                });
            },
            true);
    }

    Subscribe<bool>(*m->data->equipped, [&window, c, m](const bool&, const bool& equipped) {
        StatefulComponent* manager = window.GetInnerComponent(InnerComponentRole::Manager);
        if (manager == nullptr)
            return;
        // The state is set before the early return, so the strip still falls back to Default when
        // the business has no manager.
        manager->SetState(EquippedState(equipped));
        CompanionModel* companion = equipped ? ManagerOf(*m, *c) : nullptr;
        if (companion == nullptr)
            return;
        ShowCompanion(*manager, *companion, *c);
        // The listener holds the companion shown now. OnClick drops the one bound for the previous
        // manager, which would otherwise ask to release a companion no longer shown here.
        OnClick(*manager, ButtonRole::Unequip, [c, m, companion] {
            UI::UIExtensions::PlayCloseSound(*c);
            UnassignIfManager(*m, *companion);
        });
    });
}

namespace {

// Declared ahead because BuildSelectManagerWindow and BuildManagerItem use it before its body. The
// unnamed namespace further down is the same one, so this declaration and that body are one
// function.
void ManagerParts(StatefulUI::ViewBuilder& item, Engine::GameObject& root);

// The red cross at the panel's top right that closes the window.
void CloseCross(StatefulUI::ViewBuilder& view, Engine::Transform* panel) {
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {72.0f, 72.0f}, {-50.0f, -50.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "X", 40.0f, Looks::Text);
}

Engine::Button& CaptionedButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                                Engine::Transform* parent, const char* caption, Engine::Vector2 size,
                                Engine::Vector2 offset) {
    Engine::Button& button = view.Button(role, name, parent);
    Layout::Pin(button.gameObject(), Layout::TopLeft, size, offset);
    button.targetGraphic = &Fill(button.gameObject(), Looks::Accent);
    UI::Label(button.transform(), caption, 32.0f, Looks::TextDark);
    return button;
}

// Puts a caption and a container side by side at the same height. `below` is the distance down
// from the panel's top and is negated for the layout; callers step it by 80, which leaves 10
// between rows 70 high.
StatefulUI::ContainerView& ResourceRow(StatefulUI::ViewBuilder& view, ContainerRole role, const char* name,
                                       Engine::Transform* panel, const char* caption, float below) {
    Engine::GameObject* label = Engine::GameObject::Create(std::string(name) + "Caption", panel);
    Layout::Pin(*label, Layout::TopLeft, {220.0f, 60.0f}, {150.0f, -below});
    UI::Label(label->transform(), caption, 28.0f, Looks::Text, false);
    StatefulUI::ContainerView& row = view.Container(role, name, BusinessPresenter::ResourceItemKey, panel);
    Layout::Pin(row.gameObject(), Layout::TopLeft, {520.0f, 70.0f}, {530.0f, -below});
    Layout::Row(row.gameObject(), 10.0f);
    return row;
}

// The manager's face: picture on its rarity colour, name and level.
Engine::Image& ManagerFace(StatefulUI::ViewBuilder& inside, float width) {
    Engine::Image& background = inside.Image(ImageRole::Background, "Background");
    Layout::Pin(background.gameObject(), Layout::Left, {110.0f, 110.0f}, {70.0f, 0.0f});
    Engine::Image& icon = inside.Image(ImageRole::Icon, "Icon", {}, &background.transform());
    Layout::Stretch(icon.gameObject(), 8.0f);
    Engine::RichText& title = inside.Text(TextRole::Title, "Title");
    // The text starts 140 from the left, past the picture, and its offset adds half its width. A
    // width of 1000 gives a text 620 wide at 140 + 310 = 450; a width of 490 gives 110 at 140 + 55
    // = 195. A view narrower than 380 would make the text's width negative.
    Layout::Pin(title.gameObject(), Layout::TopLeft, {width - 380.0f, 50.0f}, {140.0f + (width - 380.0f) / 2, -40.0f});
    Style(title, 32.0f, Looks::Text, false);
    Engine::RichText& level = inside.Text(TextRole::Level, "Level");
    Layout::Pin(level.gameObject(), Layout::TopLeft, {width - 380.0f, 44.0f}, {140.0f + (width - 380.0f) / 2, -90.0f});
    Style(level, 28.0f, Looks::Accent, false);
    return background;
}

}  // namespace

void BuildBusinessWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1100.0f, 680.0f});
    view.InitialState(StateRole::Default);

    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, panel);
    Layout::TopBar(title.gameObject(), 70.0f, 15.0f, 100.0f);
    Style(title, 46.0f, Looks::Accent, true);
    CloseCross(view, panel);

    ResourceRow(view, ContainerRole::Resources, "Resources", panel, "HELD", 120.0f);
    ResourceRow(view, ContainerRole::Consumption, "Consumption", panel, "BATCH_TAKES", 200.0f);
    ResourceRow(view, ContainerRole::Production, "Production", panel, "BATCH_GIVES", 280.0f);

    // The batch: Produce while idle, its progress while it runs, Collect once it is done.
    Engine::Button& produce =
        CaptionedButton(view, ButtonRole::Produce, "Produce", panel, "PRODUCE", {300.0f, 80.0f}, {400.0f, -385.0f});
    // Collect has the very place and size of Produce; the state rules below keep the two from
    // showing together.
    Engine::Button& collect =
        CaptionedButton(view, ButtonRole::Collect, "Collect", panel, "COLLECT", {300.0f, 80.0f}, {400.0f, -385.0f});
    Engine::GameObject& bar = view.Panel("Batch", panel);
    Layout::Pin(bar, Layout::TopLeft, {500.0f, 60.0f}, {400.0f, -385.0f});
    Fill(bar, Looks::RowInactive);
    Engine::Image& progress = view.Image(ImageRole::Progress, "Progress", {}, &bar.transform());
    Layout::Stretch(progress.gameObject(), 4.0f);
    progress.color = Looks::Accent;
    // UpdateProgress drives this image through SetFillAmount, which is what the Filled type is
    // for.
    progress.type = Engine::Image::Type::Filled;
    Engine::RichText& timer = view.Text(TextRole::Timer, "Timer", {}, &bar.transform());
    Layout::Stretch(timer.gameObject());
    Style(timer, 30.0f, Looks::TextDark, true);
    // ShowIn takes one showing and one hiding state, so the call is repeated for the states that
    // must hide the part. A new window state would have to be added to these lists.
    for (StateRole hidden : {StateRole::InUse, StateRole::CanCollect, StateRole::Automated})
        UI::ShowIn(view, StateRole::Default, hidden, produce.gameObject());
    for (StateRole hidden : {StateRole::Default, StateRole::InUse, StateRole::Automated})
        UI::ShowIn(view, StateRole::CanCollect, hidden, collect.gameObject());
    // Automated is left out of the hiding states, because the bar is wanted there as well.
    for (StateRole hidden : {StateRole::Default, StateRole::CanCollect})
        UI::ShowIn(view, StateRole::InUse, hidden, bar);
    UI::ShowIn(view, StateRole::Automated, StateRole::Default, bar);

    Engine::Button& upgrade =
        CaptionedButton(view, ButtonRole::Upgrade, "Upgrade", panel, "", {300.0f, 100.0f}, {880.0f, -385.0f});
    Engine::RichText& cost = view.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Layout::Stretch(cost.gameObject(), 4.0f);
    Style(cost, 28.0f, Looks::TextDark, true);

    StatefulComponent& manager = view.Inner(InnerComponentRole::Manager, "Manager", panel);
    Layout::Pin(manager.gameObject(), Layout::TopLeft, {1000.0f, 150.0f}, {550.0f, -565.0f});
    Fill(manager.gameObject(), Looks::Row);
    // The strip has its own builder and hence its own set of roles and states: its Title and
    // Equipped state do not mix with the window's Title and batch states.
    StatefulUI::ViewBuilder inside(manager);
    inside.InitialState(StateRole::Default);
    Engine::Image& face = ManagerFace(inside, 1000.0f);
    Engine::GameObject* none = Engine::GameObject::Create("NoManager", &manager.transform());
    Layout::Pin(*none, Layout::Left, {380.0f, 60.0f}, {220.0f, 0.0f});
    UI::Label(none->transform(), "NO_MANAGER", 30.0f, Looks::Text, false);
    // The note and the picture swap with the state. The Equip button below gets no such rule, so a
    // manager can be replaced without being let go beforehand.
    UI::ShowIn(inside, StateRole::Default, StateRole::Equipped, *none);
    UI::ShowIn(inside, StateRole::Equipped, StateRole::Default, face.gameObject());
    Engine::Button& equip = inside.Button(ButtonRole::Equip, "Equip");
    Layout::Pin(equip.gameObject(), Layout::Right, {220.0f, 80.0f}, {-130.0f, 0.0f});
    equip.targetGraphic = &Fill(equip.gameObject(), Looks::Accent);
    UI::Label(equip.transform(), "MANAGER", 30.0f, Looks::TextDark);
}

void BuildBusinessResource(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // Two items of 250 with the 10 between them take 510 of the 520 that ResourceRow gives, so a
    // wider item would no longer fit twice.
    Layout::Pin(root, Layout::TopLeft, {250.0f, 70.0f});
    Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {56.0f, 56.0f}, {36.0f, 0.0f});
    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    Layout::Stretch(value.gameObject(), {.left = 72.0f, .right = 8.0f});
    Style(value, 32.0f, Looks::Text, false);
}

void BuildSelectManagerWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1100.0f, 900.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 70.0f, 15.0f, 100.0f);
    UI::Label(header->transform(), "MANAGER", 46.0f, Looks::Accent);
    CloseCross(view, panel);

    StatefulComponent& manager = view.Inner(InnerComponentRole::Manager, "Manager", panel);
    StatefulUI::ViewBuilder inside(manager);
    ManagerParts(inside, manager.gameObject());
    // This must follow ManagerParts, which pins the same root at 490 by 150 for the grid; the
    // later call widens the strip to 1000.
    Layout::Pin(manager.gameObject(), Layout::Top, {1000.0f, 150.0f}, {0.0f, -190.0f});

    StatefulUI::ContainerView& inventory =
        view.Container(ContainerRole::Inventory, "Inventory", BusinessSelectManagerPresenter::CompanionItemKey, panel);
    Layout::Stretch(inventory.gameObject(), {.left = 50.0f, .top = 290.0f, .right = 50.0f, .bottom = 30.0f});
    // Two cells of 490 and a gap of 20 make 1000, which is the panel's 1100 less the insets of 50
    // on both sides. A wider cell would leave room for a single column.
    Layout::Grid(inventory.gameObject(), {490.0f, 150.0f}, {20.0f, 14.0f});
}

void BuildManagerItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    ManagerParts(item, root);
}

namespace {

// Lays out a companion for both the strip and the grid. The roles here are those that
// ShowCompanion and the Bind of the selection window look up.
void ManagerParts(StatefulUI::ViewBuilder& item, Engine::GameObject& root) {
    Layout::Pin(root, Layout::TopLeft, {490.0f, 150.0f});
    Engine::Image& rarity = item.Image(ImageRole::Rarity, "Rarity");
    Layout::Pin(rarity.gameObject(), Layout::Left, {12.0f, 150.0f}, {6.0f, 0.0f});
    Fill(root, Looks::Row);
    item.InitialState(StateRole::Default);
    ManagerFace(item, 490.0f);
    Engine::RichText& production = item.Text(TextRole::Production, "Production");
    Layout::Pin(production.gameObject(), Layout::BottomLeft, {150.0f, 34.0f}, {215.0f, 20.0f});
    Style(production, 22.0f, Looks::Text, false);
    Engine::RichText& duration = item.Text(TextRole::Duration, "Duration");
    Layout::Pin(duration.gameObject(), Layout::BottomLeft, {100.0f, 34.0f}, {340.0f, 20.0f});
    Style(duration, 22.0f, Looks::Text, false);
    Engine::Button& equip = item.Button(ButtonRole::Equip, "Equip");
    // Equip and Unequip take the same place, and the two rules at the end show one of them: PICK
    // in Default, LET_GO in Equipped.
    Layout::Pin(equip.gameObject(), Layout::Right, {110.0f, 64.0f}, {-65.0f, 0.0f});
    equip.targetGraphic = &Fill(equip.gameObject(), Looks::Accent);
    UI::Label(equip.transform(), "PICK", 26.0f, Looks::TextDark);
    Engine::Button& unequip = item.Button(ButtonRole::Unequip, "Unequip");
    Layout::Pin(unequip.gameObject(), Layout::Right, {110.0f, 64.0f}, {-65.0f, 0.0f});
    unequip.targetGraphic = &Fill(unequip.gameObject(), Looks::Close);
    UI::Label(unequip.transform(), "LET_GO", 26.0f, Looks::Text);
    UI::ShowIn(item, StateRole::Default, StateRole::Equipped, equip.gameObject());
    UI::ShowIn(item, StateRole::Equipped, StateRole::Default, unequip.gameObject());
}

}  // namespace

}  // namespace Orvane::Features::Business
