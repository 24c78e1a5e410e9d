/*
 * Builds and fills the two crew windows: the crew overview with its resources, slots and companion
 * list, and the card of a single companion. The Build functions declare object trees whose parts
 * are known by role; the presenters' Bind looks those roles up, writes the fixed values and
 * subscribes to the models for the changing ones. A click on a companion hands its model to the
 * card before the card opens, since the card's Bind stops without one. Buttons act through the
 * models or the crew, and closing or equipping also sends commands that run at once.
 */
#include "Features/Companions/Private/CompanionPresenters.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Saving/SaveCommands.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/Companions/CompanionsView.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/UI/Layout.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Companions {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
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

// The resources of the overview's bar in display order; the array's size sets the number of
// elements and an element's index picks its key.
constexpr const char* WindowResources[] = {"Money", "CompanionToken", "Hard"};

// Colours each image registered under the role, as a view may have several, and skips a reference
// that has no image.
void SetColor(StatefulComponent& view, ImageRole role, const Engine::Color& color) {
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(view, role))
        if (Engine::Image* control = image->Image.Get())
            control->color = color;
}

// Switches the marker's own state and leaves the surrounding view's state alone. A view without a
// marker is passed over.
void SetMention(StatefulComponent& view, bool on) {
    if (StatefulComponent* mention = view.GetInnerComponent(InnerComponentRole::Mention))
        mention->SetState(on ? StateRole::Active : StateRole::Inactive);
}

// Takes over the cost list and returns the text as a string of its own. The copy is needed because
// View reads from a temporary text object that ends with the statement.
std::string Colored(std::unique_ptr<GameResources::CostList> cost, Core::GameContext& ctx, bool withNewLine) {
    const GameResources::RentedCost price{std::move(cost)};
    return std::string(GameResources::ToColoredCost(*price.cost, GameResources::ResourcesRepository::Of(ctx),
                                                    true, withNewLine)
                           .View());
}

// Null means either that the context has no rarity table or that the table lacks this rarity;
// callers then keep the colours the view was built with. The pointer leads into the table itself,
// so callers use it at once and do not store it.
const UI::RarityConfig* RarityLook(Core::GameContext& ctx, Inventory::Rarity rarity) {
    const UI::RaritiesConfig* rarities = ctx.Find<UI::RaritiesConfig>();
    if (rarities == nullptr)
        return nullptr;
    const auto found = rarities->find(rarity);
    return found != rarities->end() ? &found->second : nullptr;
}

void OpenCard(Core::GameContext& ctx, CompanionModel& model) {
    UI::UIExtensions::PlayCloseSound(ctx);
    auto* module = ctx.Find<UI::UIModule>();
    auto* card = module != nullptr ? module->Get<CompanionPresenter>(CompanionPresenter::WindowKey) : nullptr;
    if (card == nullptr)
        return;
    // Comes before Open so that the card has its companion by the time Bind checks for one.
    card->OpenWithParams(model);
    module->Open(CompanionPresenter::WindowKey, ctx);
}

// A companion of the list or of a slot; its watches last as long as the window's.
void SetUpCompanion(UI::BasePresenter& presenter, StatefulComponent& view, CompanionModel& model,
                    Core::GameContext& ctx) {
    // Each watch holds a plain pointer to the view, so the view has to live as long as the
    // presenter's subscriptions.
    presenter.Subscribe<bool>(*model.data->isUnlocked, [v = &view](const bool&, const bool& unlocked) {
        v->SetState(unlocked ? StateRole::Active : StateRole::Inactive);
    });
    if (view.GetImage(ImageRole::Icon) != nullptr)
        StatefulUISupport::SetImage(view, ImageRole::Icon, model.staticData->icon, ctx);
    // The level is written nowhere else in this function, so its first display also depends on the
    // subscription reporting the current value.
    presenter.Subscribe<int32_t>(*model.data->level, [v = &view](const int32_t&, const int32_t& level) {
        v->SetText(TextRole::Level, fmt::format("LEVEL {}", level));
    });
    presenter.Subscribe<bool>(model.canUnlock,
                              [v = &view](const bool&, const bool& on) { SetMention(*v, on); });
    view.SetText(TextRole::Title, model.Key());
    // One star for each evolution: evolution 3 gives three items, evolution 0 none. The item
    // callback is empty because a star has nothing to fill in. The count is read at set-up and has
    // no watch.
    if (StatefulUI::ContainerReference* stars = view.GetContainer(ContainerRole::Stars))
        stars->container->SetData(
            ctx, model.data->evolution->Value(), [](StatefulComponent&, int32_t) {}, true);
    if (const UI::RarityConfig* look = RarityLook(ctx, model.Rarity()))
        SetColor(view, ImageRole::Background, look->color);
    // The click handler outlives this call, so it keeps pointers to the context and the model,
    // both of which must outlast the view.
    Core::GameContext* context = &ctx;
    CompanionModel* companion = &model;
    OnClick(view, ButtonRole::ItemAction, [context, companion] { OpenCard(*context, *companion); });
}

// Binds one crew slot: its state, the companion standing on it, the purchase button with its
// price, and the marker. The pointers copied here go into handlers that run long after the call
// returns.
void SetUpSlot(UI::BasePresenter& presenter, StatefulComponent& view, CompanionSlotModel& slot,
               CompanionCrew& crew, Core::GameContext& ctx) {
    if (view.GetImage(ImageRole::SlotIcon) != nullptr)
        StatefulUISupport::SetImage(view, ImageRole::SlotIcon, slot.staticData->slotIcon, ctx);
    UI::BasePresenter* owner = &presenter;
    CompanionSlotModel* s = &slot;
    CompanionCrew* c = &crew;
    Core::GameContext* context = &ctx;
    // Locked wins over equipped: Inactive is a slot not yet bought, Equipped a taken one, Default
    // a bought but empty one. It reads the model and not a reported value, so both watches below
    // can share it.
    auto show = [v = &view, s] {
        v->SetState(!s->IsUnlocked() ? StateRole::Inactive
                                     : (s->IsEquipped() ? StateRole::Equipped : StateRole::Default));
    };
    // On equipping, the nested item is filled for the companion now named by the slot. On
    // unequipping, the change of state is enough, because the item is visible only in Equipped and
    // its old content no longer shows.
    presenter.Subscribe<bool>(*slot.data->equipped,
                              [owner, v = &view, s, c, context, show](const bool&, const bool& on) {
                                  show();
                                  if (!on)
                                      return;
                                  StatefulComponent* item = v->GetInnerComponent(InnerComponentRole::Item);
                                  CompanionModel* companion = c->GetCompanion(s->CompanionKey());
                                  if (item != nullptr && companion != nullptr)
                                      SetUpCompanion(*owner, *item, *companion, *context);
                              });
    presenter.Subscribe<bool>(*slot.data->isUnlocked, [show](const bool&, const bool&) { show(); });
    // The sound comes first, so the click is heard whether or not the purchase goes through.
    OnClick(view, ButtonRole::Upgrade, [s, context] {
        UI::UIExtensions::PlayCloseSound(*context);
        s->TryUnlock(*context, true);
    });
    // Watches the whole repository, as the price may be in any resource: each change tests again
    // whether the slot can be bought and rewrites the price, which is coloured against the amounts
    // held.
    presenter.Subscribe<void>(GameResources::ResourcesRepository::Of(ctx), [v = &view, s, context] {
        SetInteractable(*v, ButtonRole::Upgrade, s->CanUnlock(*context, true, false));
        v->SetText(TextRole::UpgradeCost, Colored(s->GetUnlockCost(), *context, false));
    });
    // Drives the slot's own marker, separate from the one inside the nested companion item.
    presenter.Subscribe<bool>(slot.canUnlock,
                              [v = &view](const bool&, const bool& on) { SetMention(*v, on); });
}

}  // namespace

// Sets up the overview from the crew in the context. Without a root view or a crew only the base
// binding takes place.
void CompanionsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    CompanionCrew* crew = context.Find<CompanionCrew>();
    if (root.view == nullptr || crew == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Core::GameContext* c = &context;
    // The window closes first; the command then runs at once, so its handler finds the window
    // already closed.
    OnClick(window, ButtonRole::Close, [this, c] {
        UI::UIExtensions::CloseWithSound(*this, *c);
        Core::ExecuteImmediate(*c, CompanionsViewCommand{.type = CompanionViewCommandType::Close});
    });
    GameResources::ResourcesRepository& resources = GameResources::ResourcesRepository::Of(context);
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Resources))
        list->container->SetData(
            context, static_cast<int32_t>(std::size(WindowResources)),
            [this, c, &resources](StatefulComponent& element, int32_t index) {
                GameResources::ResourceModel& resource = resources.ModelOf(WindowResources[index]);
                // A resource without static data keeps an empty icon, but its amount is still
                // shown and watched.
                if (element.GetImage(ImageRole::Icon) != nullptr && resource.staticData != nullptr)
                    StatefulUISupport::SetImage(element, ImageRole::Icon, resource.staticData->icon, *c);
                // Each element watches only its own resource, so a change in one amount does not
                // rewrite the others.
                Subscribe<double>(*resource.data->value, [e = &element](const double&, const double& value) {
                    e->SetText(TextRole::Value, Core::FloatExtension::Format(value));
                });
            },
            true);
    // Elements follow the crew's slot order: element 2 shows companionSlots[2], the slot that the
    // console's equip command calls 2.
    if (StatefulUI::ContainerReference* slots = window.GetContainer(ContainerRole::CompanionSlots))
        slots->container->SetData(
            context, static_cast<int32_t>(crew->companionSlots.size()),
            [this, crew, c](StatefulComponent& element, int32_t index) {
                SetUpSlot(*this, element, *crew->companionSlots[static_cast<std::size_t>(index)], *crew, *c);
            },
            true);
    // Sorts a list of pointers, leaving the crew's own order untouched.
    std::vector<CompanionModel*> sorted;
    for (const auto& model : crew->companionModels)
        sorted.push_back(model.get());
    // A stable sort keeps companions that CompareTo ranks as equal in the crew's order, so they do
    // not trade places between two bindings. The order is worked out once per binding.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CompanionModel* a, const CompanionModel* b) { return a->CompareTo(*b) < 0; });
    // The callback refers to the local vector, so it may run only during SetData. What
    // SetUpCompanion leaves behind holds the model pointers and not the vector.
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Inventory))
        list->container->SetData(
            context, static_cast<int32_t>(sorted.size()),
            [this, &sorted, c](StatefulComponent& element, int32_t index) {
                SetUpCompanion(*this, element, *sorted[static_cast<std::size_t>(index)], *c);
            },
            true);
}

// The base closes the card before the command runs, so the crew update takes place with the card
// already closed.
void CompanionPresenter::Close(Core::GameContext& ctx) {
    BasePresenter::Close(ctx);
    Core::ExecuteImmediate(ctx, CompanionUpdateCommand{});
}

// Sets what is fixed for the companion and what has a watch of its own. Level, stats, prices and
// the buttons that depend on them are left to Refresh, which the resource watch below calls.
void CompanionPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    CompanionCrew* crew = context.Find<CompanionCrew>();
    if (root.view == nullptr || crew == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    // The handlers copy this pointer and do not read the member, so they stay with the companion
    // shown at binding even if the card is later given another.
    CompanionModel* companion = model;
    Core::GameContext* c = &context;
    StatefulUISupport::SetImage(window, ImageRole::Icon, companion->staticData->icon, context);
    window.SetText(TextRole::Title, companion->Key());
    // The top band and the rarity mark share the rarity's main colour, while the dividing line
    // takes the detail colour. Without an entry for the rarity the colours and the rarity text
    // stay as built.
    if (const UI::RarityConfig* look = RarityLook(context, companion->Rarity())) {
        SetColor(window, ImageRole::Background, look->color);
        SetColor(window, ImageRole::Rarity, look->color);
        SetColor(window, ImageRole::Detail, look->detailColor);
        window.SetText(TextRole::Rarity, look->title);
    }
    UI::UIExtensions::BindCloseButtons(*this, context);
    // Whatever the button did, the window closes, the save follows and the preview shows the crew anew.
    auto after = [this, c] {
        UI::UIModule* module = c->Find<UI::UIModule>();
        if (module != nullptr)
            module->Close(*this, *c);
        Core::Execute(*c, Core::DeferredSaveCommand{});
        Core::ExecuteImmediate(*c, CompanionsViewCommand{.type = CompanionViewCommandType::Update});
        UI::UIExtensions::PlayCloseSound(*c);
    };
    // No slot is named here: the crew picks one, unlike the console command, where the caller
    // does. If the companion is already equipped, the click changes nothing but the card still
    // closes.
    OnClick(window, ButtonRole::Equip, [crew, companion, after] {
        if (!companion->IsEquipped())
            crew->EquipCompanion(*companion);
        after();
    });
    OnClick(window, ButtonRole::Unequip, [crew, companion, after] {
        if (companion->IsEquipped())
            crew->UnequipCompanion(*companion);
        after();
    });
    // One state for both facts: a locked companion shows locked, an owned one equipped or not.
    auto show = [v = &window, companion] {
        v->SetState(!companion->IsUnlocked()
                        ? StateRole::Inactive
                        : (companion->IsEquipped() ? StateRole::Equipped : StateRole::Default));
    };
    // The state depends on both values, so both watches call the same function, which reads the
    // model afresh and ignores the reported values.
    Subscribe<bool>(*companion->data->isUnlocked, [show](const bool&, const bool&) { show(); });
    Subscribe<bool>(*companion->data->equipped, [show](const bool&, const bool&) { show(); });
    // Prices and the enabled state of the buttons depend on the amounts held. Level and damage
    // have no watch of their own on this card, so they too are rewritten here.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this, c] { Refresh(*c); });
    // Shows held against needed: 3 copies with a requirement of 5 read "3/5". The requirement is
    // looked up for the evolution at the moment the copies are reported.
    Subscribe<int32_t>(
        *companion->data->copies, [v = &window, companion](const int32_t&, const int32_t& copies) {
            v->SetText(TextRole::Duplicates,
                       fmt::format("{}/{}", copies,
                                   CompanionBalance::GetEvoReq(companion->data->evolution->Value())));
        });
    Subscribe<bool>(companion->canUnlock, [v = &window](const bool&, const bool& on) { SetMention(*v, on); });
    OnClick(window, ButtonRole::Evolution, [companion] { companion->TryEvo(); });
}

// Rewrites the part of the card that depends on level and resources. It returns at once while
// there is no built view or no companion.
void CompanionPresenter::Refresh(Core::GameContext& context) {
    if (view == nullptr || view->view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *view->view;
    CompanionModel* companion = model;
    Core::GameContext* c = &context;
    // Level 7 of 50 reads "LEVEL 7/50", with the word taken from the localization.
    window.SetText(TextRole::Level,
                   fmt::format("{} {}/{}", StatefulUI::LocalizationUtils::GetPhrase("LEVEL", "LEVEL"),
                               companion->Level(), companion->balance->maxLevel));
    OnClick(window, ButtonRole::Upgrade, [companion, c] {
        companion->TryUpgrade(*c);
        UI::UIExtensions::PlayCloseSound(*c);
    });
    SetInteractable(window, ButtonRole::Upgrade, companion->CanUpgrade(context));
    // At the highest level the text is the MAX phrase and GetCost is not called, so no price is
    // asked for a level that does not exist.
    window.SetText(TextRole::UpgradeCost, companion->IsMaxLevel()
                                              ? StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX")
                                              : Colored(companion->GetCost(), context, true));
    // The current damage stands beside the value GetNextDamageValue gives, so the player can
    // compare the two before paying.
    if (StatefulComponent* first = window.GetInnerComponent(InnerComponentRole::FirstStat)) {
        first->SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase("DAMAGE", "DAMAGE"));
        StatefulUISupport::SetImage(*first, ImageRole::Icon, "Damage", context);
        first->SetText(TextRole::Value, Core::FloatExtension::Format(companion->Damage()));
        first->SetText(TextRole::NextValue, Core::FloatExtension::Format(companion->GetNextDamageValue()));
    }
    if (StatefulComponent* second = window.GetInnerComponent(InnerComponentRole::SecondStat)) {
        second->SetText(TextRole::Title,
                        StatefulUI::LocalizationUtils::GetPhrase("ATTACK_RATE", "ATTACK RATE"));
        StatefulUISupport::SetImage(*second, ImageRole::Icon, "attack_speed", context);
        // Both stat rows are built alike with a NextValue column; the attack rate has no next
        // value to show, so its column is blanked.
        second->SetText(TextRole::NextValue, "");
        second->SetText(TextRole::Value, Core::FloatExtension::Format(companion->AttackRate()));
    }
    // ItemAction is the unlock button on this card, and SkipCost is the price lying on it. Both
    // are refreshed in every state, although the button is visible only while the companion is
    // locked.
    OnClick(window, ButtonRole::ItemAction, [companion, c] { companion->TryUnlock(*c); });
    SetInteractable(window, ButtonRole::ItemAction, companion->CanUnlock(context));
    window.SetText(TextRole::SkipCost, Colored(companion->GetUnlockCost(), context, false));
    if (StatefulUI::ContainerReference* stats = window.GetContainer(ContainerRole::BusinessStats))
        stats->container->SetData(
            context, static_cast<int32_t>(companion->businessModifiers.size()),
            [this, companion](StatefulComponent& line, int32_t index) {
                // The icon index is capped at 1: the first modifier uses icon 0 and each later one
                // icon 1, so three modifiers take icons 0, 1 and 1.
                const auto i = static_cast<std::size_t>(index);
                line.SetText(TextRole::Value,
                             fmt::format("<sprite=\"{}\" index=0>{}", icons[std::min<std::size_t>(i, 1)],
                                         companion->businessModifiers[i]->ToString()));
            },
            true);
}

namespace {

// The text starts empty, because its content comes from the presenter through the role; only the
// look is settled here.
Engine::RichText& Caption(StatefulUI::ViewBuilder& view, TextRole role, const char* name,
                          Engine::Transform& parent, float size, const Engine::Color& color) {
    Engine::RichText& text = view.Text(role, name, {}, &parent);
    Style(text, size, color, true);
    return text;
}

// The fill doubles as the button's target graphic, so the button's own visual changes act on it.
// Buttons that show a price pass an empty caption and get a role text laid over them.
Engine::Button& ActionButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                             const char* caption, Engine::Transform& parent, const Engine::Color& color) {
    Engine::Button& button = view.Button(role, name, &parent);
    button.targetGraphic = &Fill(button.gameObject(), color);
    UI::Label(button.transform(), caption, 22.0f, Looks::TextDark);
    return button;
}

// Shown in the states of `shown`, hidden in those of `hidden`.
void Visible(StatefulUI::ViewBuilder& view, Engine::GameObject& part, std::initializer_list<StateRole> shown,
             std::initializer_list<StateRole> hidden) {
    // ShowIn takes one shown and one hidden state at a time, so the two sets are crossed: two
    // shown states and one hidden state make two calls.
    for (StateRole on : shown)
        for (StateRole off : hidden)
            UI::ShowIn(view, on, off, part);
}

// The action marker: a dot shown in Active.
void Mention(StatefulUI::ViewBuilder& view, Engine::Transform& parent) {
    // The marker is a component of its own with a builder of its own. Declared through the outer
    // view, the dot would follow the outer states and SetMention could not switch it separately.
    StatefulComponent& mention = view.Inner(InnerComponentRole::Mention, "Mention", &parent);
    UI::Layout::Pin(mention.gameObject(), UI::Layout::TopRight, {18.0f, 18.0f}, {-10.0f, -10.0f});
    StatefulUI::ViewBuilder inner(mention);
    Engine::GameObject& dot = inner.Panel("Dot");
    UI::Layout::Stretch(dot);
    Fill(dot, Looks::Close);
    UI::ShowIn(inner, StateRole::Active, StateRole::Inactive, dot);
}

// Lays out a companion cell, used both for the list's items and for the item nested in a slot;
// SetUpCompanion can fill either because the roles are the same.
void CompanionElement(StatefulUI::ViewBuilder& view, Engine::GameObject& root) {
    Engine::Image& background = view.Image(ImageRole::Background, "Background", {}, &root.transform());
    UI::Layout::Stretch(background.gameObject());
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, &root.transform());
    UI::Layout::Pin(icon.gameObject(), UI::Layout::Top, {72.0f, 72.0f}, {0.0f, -44.0f});
    Engine::RichText& title = Caption(view, TextRole::Title, "Title", root.transform(), 18.0f, Looks::Text);
    UI::Layout::Pin(title.gameObject(), UI::Layout::Bottom, {150.0f, 24.0f}, {0.0f, 36.0f});
    Engine::RichText& level = Caption(view, TextRole::Level, "Level", root.transform(), 15.0f, Looks::Text);
    UI::Layout::Pin(level.gameObject(), UI::Layout::Bottom, {150.0f, 20.0f}, {0.0f, 14.0f});
    StatefulUI::ContainerView& stars =
        view.Container(ContainerRole::Stars, "Stars", CompanionsPresenter::StarKey, &root.transform());
    // Stars of 14 units with gaps of 2 fit seven to the row: 7 x 14 + 6 x 2 = 110 of the 120
    // units.
    UI::Layout::Pin(stars.gameObject(), UI::Layout::TopLeft, {120.0f, 16.0f}, {66.0f, -10.0f});
    UI::Layout::Row(stars.gameObject(), 2.0f);
    Mention(view, root.transform());
    // Stretched over the cell, so the click area is not limited to the icon.
    Engine::Button& action = view.Button(ButtonRole::ItemAction, "ItemAction", &root.transform());
    UI::Layout::Stretch(action.gameObject());
    // A locked companion's cell is dimmed.
    Engine::GameObject& veil = view.Panel("Locked", &root.transform());
    UI::Layout::Stretch(veil);
    Fill(veil, Engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    // The cell uses just the states Active and Inactive, the two that SetUpCompanion sets from
    // isUnlocked.
    UI::ShowIn(view, StateRole::Inactive, StateRole::Active, veil);
}

}  // namespace

void BuildCompanionItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // The size equals the cell size of the window's companion grid and of the box nested in a
    // slot; a change here has to be made in those places too.
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {160.0f, 150.0f});
    CompanionElement(item, root);
}

void BuildCompanionStar(Engine::GameObject& root) {
    // The builder is set up although no role is declared: the container hands each star to its
    // item callback as a StatefulComponent.
    StatefulUI::ViewBuilder star(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {14.0f, 14.0f});
    Fill(root, Looks::Accent);
}

void BuildCompanionResource(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 44.0f});
    Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon", {}, &root.transform());
    // Offsets run from the anchor to the part's centre. The icon thus covers 8 to 44 of the 200
    // units, and the value, centred 76 from the right edge, covers 54 to 194.
    UI::Layout::Pin(icon.gameObject(), UI::Layout::Left, {36.0f, 36.0f}, {26.0f, 0.0f});
    Engine::RichText& value = Caption(item, TextRole::Value, "Value", root.transform(), 22.0f, Looks::Text);
    UI::Layout::Pin(value.gameObject(), UI::Layout::Right, {140.0f, 36.0f}, {-76.0f, 0.0f});
}

void BuildCompanionSlot(Engine::GameObject& root) {
    StatefulUI::ViewBuilder slot(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 170.0f});
    Fill(root, Looks::Row);
    Engine::Image& icon = slot.Image(ImageRole::SlotIcon, "SlotIcon", {}, &root.transform());
    UI::Layout::Pin(icon.gameObject(), UI::Layout::Centre, {96.0f, 96.0f});
    // The nested item is a separate component, so its ItemAction and Mention roles do not mix with
    // the slot's, and its Active and Inactive states are set apart from the slot's three.
    StatefulComponent& inner = slot.Inner(InnerComponentRole::Item, "Item", &root.transform());
    UI::Layout::CentredBox(inner.gameObject(), {160.0f, 150.0f});
    StatefulUI::ViewBuilder companion(inner);
    CompanionElement(companion, inner.gameObject());
    Engine::Button& buy =
        ActionButton(slot, ButtonRole::Upgrade, "Upgrade", "", root.transform(), Looks::Accent);
    UI::Layout::Pin(buy.gameObject(), UI::Layout::Bottom, {160.0f, 48.0f}, {0.0f, 34.0f});
    // Lies over the whole button in place of a fixed caption; the presenter writes the price into
    // it.
    Engine::RichText& cost =
        Caption(slot, TextRole::UpgradeCost, "UpgradeCost", buy.transform(), 18.0f, Looks::TextDark);
    UI::Layout::Stretch(cost.gameObject());
    Mention(slot, root.transform());
    // Read together, the three rules give: Equipped shows the companion alone, Default the slot
    // icon alone, and Inactive the slot icon with the purchase button.
    Visible(slot, inner.gameObject(), {StateRole::Equipped}, {StateRole::Default, StateRole::Inactive});
    Visible(slot, icon.gameObject(), {StateRole::Default, StateRole::Inactive}, {StateRole::Equipped});
    Visible(slot, buy.gameObject(), {StateRole::Inactive}, {StateRole::Default, StateRole::Equipped});
}

void BuildCompanionBusinessStat(Engine::GameObject& root) {
    StatefulUI::ViewBuilder line(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {360.0f, 32.0f});
    // Has to be rich text, because the presenter writes a sprite tag in front of the modifier.
    Engine::RichText& value = Caption(line, TextRole::Value, "Value", root.transform(), 18.0f, Looks::Text);
    UI::Layout::Stretch(value.gameObject());
}

// Lays the overview out in two columns on a panel 1180 wide. The left one is 600 wide and centred
// at 330, so it spans 30 to 630. The right one is 504 wide and centred 282 from the right edge, so
// it spans 646 to 1150. That leaves margins of 30 and a gap of 16.
void BuildCompanionsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& panel = *UI::DimmedPanel(view, {1180.0f, 680.0f});
    Engine::TextLabel& header = UI::Label(panel, "CREW", 40.0f, Looks::Accent);
    UI::Layout::TopBar(header.gameObject(), 56.0f, 10.0f, 300.0f);
    Engine::Button& close = ActionButton(view, ButtonRole::Close, "Close", "X", panel, Looks::Close);
    UI::Layout::Pin(close.gameObject(), UI::Layout::TopRight, {56.0f, 56.0f}, {-40.0f, -40.0f});
    Engine::TextLabel& hint = UI::Label(panel, "COMPANIONS", 24.0f, Looks::Text);
    UI::Layout::Pin(hint.gameObject(), UI::Layout::TopRight, {504.0f, 40.0f}, {-282.0f, -100.0f});

    StatefulUI::ContainerView& resources =
        view.Container(ContainerRole::Resources, "Resources", CompanionsPresenter::ResourceItemKey, &panel);
    UI::Layout::Pin(resources.gameObject(), UI::Layout::TopLeft, {600.0f, 44.0f}, {330.0f, -100.0f});
    UI::Layout::Row(resources.gameObject(), 12.0f);

    // The stage of the equipped crew, over the three slots.
    Engine::GameObject& stage = view.Panel("Preview", &panel);
    UI::Layout::Pin(stage, UI::Layout::TopLeft, {600.0f, 250.0f}, {330.0f, -265.0f});
    Fill(stage, Engine::Color(0.06f, 0.07f, 0.1f, 1.0f));
    Engine::GameObject& picture = view.Panel("RawImage", &stage.transform());
    UI::Layout::Stretch(picture);
    // Gets no texture here; the crew preview is drawn into the offscreen target published as
    // CompanionsRenderTarget.
    picture.AddComponent<Engine::RawImage>();

    StatefulUI::ContainerView& slots = view.Container(ContainerRole::CompanionSlots, "CompanionSlots",
                                                      CompanionsPresenter::SlotItemKey, &panel);
    // Three slots of 180 with two gaps of 16 take 572 of the 600 units, so a wider slot or a
    // fourth one needs a new layout.
    UI::Layout::Pin(slots.gameObject(), UI::Layout::TopLeft, {600.0f, 180.0f}, {330.0f, -500.0f});
    UI::Layout::Row(slots.gameObject(), 16.0f);

    StatefulUI::ContainerView& companions =
        view.Container(ContainerRole::Inventory, "Inventory", CompanionsPresenter::CompanionItemKey, &panel);
    // Sized for exactly three by three cells: 3 x 160 + 2 x 12 = 504 across and 3 x 150 + 2 x 12 =
    // 474 down.
    UI::Layout::Pin(companions.gameObject(), UI::Layout::TopRight, {504.0f, 474.0f}, {-282.0f, -375.0f});
    UI::Layout::Grid(companions.gameObject(), {160.0f, 150.0f}, {12.0f, 12.0f});
}

// Declares the card's tree from top to bottom: head, two stat rows, business lines and two rows of
// buttons. Some buttons overlap on purpose, and the state rules at the end keep them from showing
// together.
void BuildCompanionWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& panel = *UI::DimmedPanel(view, {760.0f, 700.0f});
    // Here the Background role is a band 12 units high along the top, not a full backdrop as in a
    // list cell, so the rarity colours only that edge.
    Engine::Image& band = view.Image(ImageRole::Background, "Background", {}, &panel);
    UI::Layout::TopBar(band.gameObject(), 12.0f);
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, &panel);
    UI::Layout::Pin(icon.gameObject(), UI::Layout::TopLeft, {150.0f, 150.0f}, {110.0f, -120.0f});
    Engine::RichText& title = Caption(view, TextRole::Title, "Title", panel, 36.0f, Looks::Text);
    UI::Layout::Pin(title.gameObject(), UI::Layout::TopLeft, {380.0f, 48.0f}, {400.0f, -70.0f});
    // A plate that Bind tints with the rarity's colour; the rarity text is its child and lies dark
    // on top of it.
    Engine::Image& rarityMark = view.Image(ImageRole::Rarity, "RarityMark", {}, &panel);
    UI::Layout::Pin(rarityMark.gameObject(), UI::Layout::TopLeft, {180.0f, 34.0f}, {300.0f, -120.0f});
    Engine::RichText& rarity =
        Caption(view, TextRole::Rarity, "Rarity", rarityMark.transform(), 20.0f, Looks::TextDark);
    UI::Layout::Stretch(rarity.gameObject());
    Engine::Image& detail = view.Image(ImageRole::Detail, "Detail", {}, &panel);
    UI::Layout::Pin(detail.gameObject(), UI::Layout::TopLeft, {620.0f, 4.0f}, {380.0f, -210.0f});
    Engine::RichText& level = Caption(view, TextRole::Level, "Level", panel, 24.0f, Looks::Text);
    UI::Layout::Pin(level.gameObject(), UI::Layout::TopLeft, {200.0f, 34.0f}, {520.0f, -120.0f});
    Engine::RichText& duplicates =
        Caption(view, TextRole::Duplicates, "Duplicates", panel, 22.0f, Looks::Text);
    UI::Layout::Pin(duplicates.gameObject(), UI::Layout::TopLeft, {160.0f, 30.0f}, {400.0f, -170.0f});
    Mention(view, panel);

    // Centre of the current stat row. Rows are 52 high and 62 apart, so they sit at -260 and -322
    // with 10 units free between them.
    float y = -260.0f;
    for (const auto& [role, name] : {std::pair{InnerComponentRole::FirstStat, "FirstStat"},
                                     std::pair{InnerComponentRole::SecondStat, "SecondStat"}}) {
        StatefulComponent& stat = view.Inner(role, name, &panel);
        UI::Layout::Pin(stat.gameObject(), UI::Layout::Top, {640.0f, 52.0f}, {0.0f, y});
        Fill(stat.gameObject(), Looks::Row);
        // Each row is its own component, so both can use the same Icon, Title, Value and NextValue
        // roles without clashing.
        StatefulUI::ViewBuilder inner(stat);
        Engine::Image& statIcon = inner.Image(ImageRole::Icon, "Icon");
        UI::Layout::Pin(statIcon.gameObject(), UI::Layout::Left, {40.0f, 40.0f}, {30.0f, 0.0f});
        // Column centres measured from the row's middle, each column 200 wide. Title starts at
        // -270, where the icon ends, and NextValue ends at 320, the right edge of the 640-unit
        // row.
        const std::pair<TextRole, float> columns[] = {
            {TextRole::Title, -170.0f}, {TextRole::Value, 60.0f}, {TextRole::NextValue, 220.0f}};
        for (const auto& [textRole, x] : columns) {
            Engine::RichText& text = inner.Text(textRole, textRole == TextRole::Title   ? "Title"
                                                          : textRole == TextRole::Value ? "Value"
                                                                                        : "NextValue");
            UI::Layout::Pin(text.gameObject(), UI::Layout::Centre, {200.0f, 40.0f}, {x, 0.0f});
            Style(text, 20.0f, Looks::Text, true);
        }
        y -= 62.0f;
    }
    StatefulUI::ContainerView& business = view.Container(ContainerRole::BusinessStats, "BusinessStats",
                                                         CompanionPresenter::BusinessStatKey, &panel);
    // Holds two modifier lines: 2 x 32 plus a gap of 4 takes 68 of the 70 units.
    UI::Layout::Pin(business.gameObject(), UI::Layout::Top, {640.0f, 70.0f}, {0.0f, -420.0f});
    UI::Layout::Column(business.gameObject(), 4.0f);

    // Upgrade and evolve are 260 wide and centred 150 to either side of the middle, which leaves
    // 40 between them. The unlock button is centred in the same row and would cover both, so it
    // must never share a state with them.
    Engine::Button& upgrade = ActionButton(view, ButtonRole::Upgrade, "Upgrade", "", panel, Looks::Accent);
    UI::Layout::Pin(upgrade.gameObject(), UI::Layout::Bottom, {260.0f, 70.0f}, {-150.0f, 140.0f});
    Engine::RichText& cost =
        Caption(view, TextRole::UpgradeCost, "UpgradeCost", upgrade.transform(), 18.0f, Looks::TextDark);
    UI::Layout::Stretch(cost.gameObject());
    Engine::Button& evolve =
        ActionButton(view, ButtonRole::Evolution, "Evolution", "EVOLVE", panel, Looks::Row);
    UI::Layout::Pin(evolve.gameObject(), UI::Layout::Bottom, {260.0f, 70.0f}, {150.0f, 140.0f});
    Engine::Button& unlock = ActionButton(view, ButtonRole::ItemAction, "Unlock", "", panel, Looks::Accent);
    UI::Layout::Pin(unlock.gameObject(), UI::Layout::Bottom, {300.0f, 70.0f}, {0.0f, 140.0f});
    Engine::RichText& skip =
        Caption(view, TextRole::SkipCost, "SkipCost", unlock.transform(), 20.0f, Looks::TextDark);
    UI::Layout::Stretch(skip.gameObject());
    Engine::Button& equip = ActionButton(view, ButtonRole::Equip, "Equip", "EQUIP", panel, Looks::Accent);
    UI::Layout::Pin(equip.gameObject(), UI::Layout::Bottom, {260.0f, 64.0f}, {-150.0f, 56.0f});
    // Occupies exactly the place of the equip button; the state rules show one of the two at most,
    // and neither for a locked companion.
    Engine::Button& unequip =
        ActionButton(view, ButtonRole::Unequip, "Unequip", "UNEQUIP", panel, Looks::Row);
    UI::Layout::Pin(unequip.gameObject(), UI::Layout::Bottom, {260.0f, 64.0f}, {-150.0f, 56.0f});
    // Tied to no state, so the card can be closed whether the companion is locked, owned or
    // equipped.
    Engine::Button& close = ActionButton(view, ButtonRole::Close, "Close", "CLOSE", panel, Looks::Close);
    UI::Layout::Pin(close.gameObject(), UI::Layout::Bottom, {260.0f, 64.0f}, {150.0f, 56.0f});

    // Locked: only the unlock; owned: level-up and evolution, with equip or unequip by the slot.
    Visible(view, unlock.gameObject(), {StateRole::Inactive}, {StateRole::Default, StateRole::Equipped});
    for (Engine::GameObject* owned : {&upgrade.gameObject(), &evolve.gameObject()})
        Visible(view, *owned, {StateRole::Default, StateRole::Equipped}, {StateRole::Inactive});
    Visible(view, equip.gameObject(), {StateRole::Default}, {StateRole::Equipped, StateRole::Inactive});
    Visible(view, unequip.gameObject(), {StateRole::Equipped}, {StateRole::Default, StateRole::Inactive});
}

}  // namespace Orvane::Features::Companions
