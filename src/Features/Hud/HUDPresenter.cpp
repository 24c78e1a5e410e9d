/*
 * Builds the game's main display and connects it to the game's models. BuildHUDWindow lays out the
 * elements and two smaller builders make the entries of its lists; HUDPresenter::Bind later finds
 * the elements by role, so a role has to agree on both sides. Values travel from model to view
 * through subscriptions that hold views by handle, and taps travel back as opened windows, pop-ups
 * or commands. Elements and models that are absent are passed over. The action slots and the quest
 * widget keep bindings of their own, which Dispose releases separately.
 */
#include "Features/Hud/HUDPresenter.h"

#include <string>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/ABTestModel.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/Companions/CompanionsView.h"
#include "Features/House/HouseRepository.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemModel.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Notifications/ANotification.h"
#include "Features/Notifications/NotificationBadgeView.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/Training/TrainingModel.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Hud {

// The display is built of the window kit throughout.
using namespace Game::UI;

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::ObjectRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = WindowLooks;
namespace Badge = Notifications::Keys;

namespace {

// Shared by the buttons that open a window with a sound. The laboratory button calls
// UIExtensions::Open directly and so skips the sound played here.
void OpenWithSound(Core::GameContext& ctx, const char* key) {
    UIExtensions::PlayCloseSound(ctx);
    UIExtensions::Open(ctx, key);
}

// The answer to a tap on a feature that is still locked: the player gets a message and the window
// stays closed.
void PopUp(Core::GameContext& ctx, const char* message) {
    MessagePopUpProcess process;
    process.message = message;
    Core::ExecuteProcess(ctx, process);
}

StateRole ActiveIf(bool on) {
    return on ? StateRole::Active : StateRole::Inactive;
}

// A display without the nested view is left alone, so a template may omit an element without the
// callers having to check for it.
void SetInnerState(StatefulComponent& display, InnerComponentRole role, StateRole state) {
    if (StatefulComponent* inner = display.GetInnerComponent(role))
        inner->SetState(state);
}

// The button's listeners become `action` alone, or `action` joins those the template has.
template <class Action>
void OnClick(StatefulComponent& c, ButtonRole role, bool replace, Action action) {
    // The button can be absent in two ways, with no reference under the role or with a reference
    // whose handle is empty. Both end in null here, and the action is then dropped.
    StatefulUI::ButtonReference* reference = c.GetButton(role);
    Engine::Button* button = reference != nullptr ? reference->Button.Get() : nullptr;
    if (button == nullptr)
        return;
    // Clearing has to come before adding, or the new action would be removed along with the old
    // ones.
    if (replace)
        button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// Passes false for `replace`, so listeners that the nested view's template already has stay in
// place beside the new one.
template <class Action>
void OnInnerClick(StatefulComponent& display, InnerComponentRole inner, ButtonRole role, Action action) {
    if (StatefulComponent* component = display.GetInnerComponent(inner))
        OnClick(*component, role, false, std::move(action));
}

// The first training of the game, when it has one.
Training::TrainingModel* FirstTraining(Core::GameContext& ctx) {
    Core::KeyBin<Training::TrainingModel*>& trainings = ctx.GetKeyBin<Training::TrainingModel*>();
    return trainings.iteration.length > 0 ? Core::GetByIndex(trainings, 0) : nullptr;
}

// A game without the repository or without its data counts as locked, so callers need no checks of
// their own.
bool GunSmithUnlocked(Core::GameContext& ctx) {
    const auto* gunSmith = ctx.Find<GunSmith::GunSmithRepository>();
    return gunSmith != nullptr && gunSmith->data != nullptr && gunSmith->data->isUnlocked->Value();
}

// Returns 0 when there is no house data, which callers treat like any level below the one they ask
// for.
int32_t HouseLevel(Core::GameContext& ctx) {
    const auto* house = ctx.Find<House::HouseRepository>();
    return house != nullptr && house->data != nullptr ? house->data->level->Value() : 0;
}

// No training at all counts as locked. The state is read anew on each call, which lets the gym
// button react to an unlock that happens after binding.
bool TrainingUnlocked(Core::GameContext& ctx) {
    const Training::TrainingModel* training = FirstTraining(ctx);
    return training != nullptr && training->IsUnlocked();
}

// Set once for the program by the quest feature's registration.
QuestWidgetMaker questWidgetMaker = nullptr;

// The minimap view on the display's Minimap object joins the context's bin of minimap views.
void BindMinimap(Core::GameContext& context, Engine::GameObject& object) {
    Minimap::AddMinimapView(context, object);
}

// One of the special offer's rewards: its icon, and for an item the colour of its district.
void SetOfferItem(StatefulComponent& component, const Game::Reward& offered, Core::GameContext& ctx) {
    // Works on a local reward because the parameter is const, and constructs it in the context
    // before its icon and its kind are read.
    Game::Reward reward = offered;
    reward->Construct(ctx);
    if (component.HasImage(ImageRole::Icon) && !reward->Icon().empty())
        StatefulUISupport::SetImage(component, ImageRole::Icon, reward->Icon(), ctx);
    // Only an item reward has a district to look a colour up by. For another kind of reward, or a
    // district without a style, the function returns here and leaves the background's colour
    // untouched.
    const auto* item = dynamic_cast<const GameReward::ItemReward*>(&*reward);
    const auto* rarities = ctx.Find<RaritiesConfig>();
    RarityConfig style;
    if (item == nullptr || rarities == nullptr || !rarities->TryGetRarityStyle(item->district, style))
        return;
    if (StatefulUI::ImageReference* background = component.GetImage(ImageRole::Background))
        if (Engine::Image* image = background->Image.Get())
            image->color = style.color;
}

}  // namespace

// Call this before the display is bound, since Bind is where the maker is used. A maker that
// arrives later takes effect at the next Bind that finds no widget yet.
void SetQuestWidgetMaker(QuestWidgetMaker make) {
    questWidgetMaker = make;
}

// Gives null while no maker is set, so the presenter checks its widget before each use. The caller
// owns the widget it gets.
std::unique_ptr<IHUDQuestWidget> MakeQuestWidget() {
    return questWidgetMaker != nullptr ? questWidgetMaker() : nullptr;
}

// Sets up the display one feature at a time, each helper finding its own elements and models. A
// root without a stateful view gets the base binding and nothing more, since there would be no
// elements to look up.
void HUDPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulComponent& display = *root.view;
    // Has to be set before BindCurrencies, which reads this member and shows no currency row when
    // it is null.
    resourceRepository = context.Find<GameResources::ResourcesRepository>();

    if (StatefulUI::ObjectReference* minimap = display.GetObject(ObjectRole::Minimap))
        if (Engine::GameObject* object = minimap->Object.Get())
            BindMinimap(context, *object);
    actions_.Bind(context, display);
    // The mini-quest widget stays as the template has it until the game has mini-quests.
    SetInnerState(display, InnerComponentRole::Resource, StateRole::Inactive);
    BindBadges(context, display);
    BindFeatures(context, display);
    BindButtons(context, display);
    BindCurrencies(context, display);
    BindWeaponSlot(context, display);
    BindSpecialOffer(context, display);
    BindAdButton(context, display);
    // The widget is made once and kept, so a later Bind attaches the same object to the new
    // display.
    if (!questWidget)
        questWidget = MakeQuestWidget();
    if (questWidget)
        questWidget->Bind(context, display);
}

// Releases what the base class does not know of: the action slots, the context's action bin and
// the quest widget. The widget is unbound but not destroyed, so another Bind can use it again.
void HUDPresenter::Dispose() {
    BasePresenter::Dispose();
    // The slots unsubscribe before the bin is disposed below, so they are no longer among its
    // listeners when that happens.
    actions_.Unbind();
    if (ctx != nullptr)
        Core::Dispose(ctx->GetBin<HUDAction*>());
    if (questWidget)
        questWidget->Unbind();
}

// Lets the owner refresh the quest widget without binding the whole display again; without a
// widget it does nothing.
void HUDPresenter::UpdateQuestWidget() {
    if (questWidget)
        questWidget->Refill();
}

// The lock is checked at the moment of the tap, so an unlock during play takes effect without a
// new Bind. While the gunsmith is locked the player gets the pop-up instead of the window.
void HUDPresenter::OpenInventory(Core::GameContext& ctx) {
    if (!GunSmithUnlocked(ctx)) {
        PopUp(ctx, "INVENTORY_POP_UP");
        return;
    }
    OpenWithSound(ctx, "Inventory");
}

void HUDPresenter::BindBadges(Core::GameContext& ctx, StatefulComponent& display) {
    // Each row ties a notification key to an element of the display and to a marker nested in that
    // element. A new row needs a marker of that role in the window builder too. The inventory has
    // two rows with different markers, so its two badges can show at the same time.
    static constexpr struct {
        int32_t key;
        InnerComponentRole element;
        InnerComponentRole marker;
    } Markers[] = {
        {Badge::INVENTORY, InnerComponentRole::Inventory, InnerComponentRole::Mention},
        {Badge::INVENTORY_NEW, InnerComponentRole::Inventory, InnerComponentRole::NewItem},
        {Badge::STORE, InnerComponentRole::Store, InnerComponentRole::Mention},
        {Badge::SPECIAL_OFFER, InnerComponentRole::SpecialOffer, InnerComponentRole::Mention},
        {Badge::MAIL_BOX, InnerComponentRole::MailBox, InnerComponentRole::Mention},
        {Badge::GYM, InnerComponentRole::Gym, InnerComponentRole::Mention},
        {Badge::BOSSES, InnerComponentRole::Bosses, InnerComponentRole::Mention},
        {Badge::QUEST_BOARD, InnerComponentRole::Missions, InnerComponentRole::Mention},
    };
    Core::KeyBin<Notifications::ANotification*>& badges = ctx.GetKeyBin<Notifications::ANotification*>();
    for (const auto& entry : Markers) {
        Notifications::ANotification* badge = nullptr;
        // A badge that is not registered is skipped, and its marker stays hidden as it was built.
        if (!Core::TryGet(badges, entry.key, badge) || badge == nullptr)
            continue;
        StatefulComponent* element = display.GetInnerComponent(entry.element);
        // The marker is looked up inside its element and not on the display, because many elements
        // have a marker of the same role. The badge's value is used unchanged as the visibility.
        Follow<bool>(element != nullptr ? element->GetInnerComponent(entry.marker) : nullptr, *badge,
                     [](bool on) { return on; });
    }
}

void HUDPresenter::BindFeatures(Core::GameContext& ctx, StatefulComponent& display) {
    // The missions element follows its A/B test; without an assignment the template's state stays.
    if (const auto* ab = ctx.Find<AB::ABModel>()) {
        // Variant A shows the missions element and any other assigned variant hides it. The
        // variant is read once, at binding.
        AB::ABTestModel* test = nullptr;
        if (ab->TryGetAB("WithQuestBoard", test) && test != nullptr)
            SetInnerState(display, InnerComponentRole::Missions, ActiveIf(test->Variant() == "A"));
    }
    if (auto* gunSmith = ctx.Find<GunSmith::GunSmithRepository>();
        gunSmith != nullptr && gunSmith->data != nullptr)
        Follow<int32_t>(display.GetInnerComponent(InnerComponentRole::Inventory), *gunSmith->data->level,
                        [](int32_t level) { return level > 0; });
    // The limit matches the one the companions button checks on a tap: at level 1 the element is
    // hidden, at level 2 it shows and the tap opens the window. Change both together.
    if (auto* house = ctx.Find<House::HouseRepository>(); house != nullptr && house->data != nullptr)
        Follow<int32_t>(display.GetInnerComponent(InnerComponentRole::Crew), *house->data->level,
                        [](int32_t level) { return level >= 2; });
    if (auto* offers = ctx.Find<SpecialOffers::SpecialOffersRepository>();
        offers != nullptr && offers->data != nullptr)
        Follow<bool>(display.GetInnerComponent(InnerComponentRole::SpecialOffer), *offers->data->active,
                     [](bool active) { return active; });
    // A game without trainings skips this block, and the gym and store elements keep the state
    // their template gave them.
    if (FirstTraining(ctx) != nullptr) {
        // Read once for the store's visibility. The gym's click handler asks again on each tap
        // instead of relying on this value.
        const bool unlocked = TrainingUnlocked(ctx);
        // The gym button stays live while the gym is locked: a tap says how to unlock it.
        SetInnerState(display, InnerComponentRole::Gym, StateRole::Active);
        SetInnerState(display, InnerComponentRole::Store, ActiveIf(unlocked));
    }
    // These two states depend on no model. The mansion's body is not switched off by the builder,
    // so this line is what hides it.
    SetInnerState(display, InnerComponentRole::Mansion, StateRole::Inactive);
    SetInnerState(display, InnerComponentRole::Bosses, StateRole::Active);
}

// Fills the offer widget for the current offer and refills it when the offer index changes.
// Whether the widget is visible is decided in BindFeatures, and its button is connected in
// BindButtons.
void HUDPresenter::BindSpecialOffer(Core::GameContext& ctx, StatefulComponent& display) {
    SpecialOffers::SpecialOffersModel* offers = SpecialOffers::SpecialOffersRepository::Find(ctx);
    StatefulComponent* widget = display.GetInnerComponent(InnerComponentRole::SpecialOffer);
    if (offers == nullptr || widget == nullptr || offers->specialOfferModels.empty())
        return;
    Core::GameContext* c = &ctx;
    // The callbacks can run after the view is gone, so they hold a handle and ask it for the view
    // each time instead of keeping a pointer.
    Engine::Handle<StatefulComponent> shown(widget);
    // An index outside the list, negative ones included, changes nothing on the widget. This check
    // also protects the cast to an unsigned index below.
    Subscribe<int32_t>(*offers->data->offerIdx, [c, offers, shown](const int32_t&, const int32_t& index) {
        StatefulComponent* view = shown.Get();
        if (view == nullptr || index < 0 || index >= static_cast<int32_t>(offers->specialOfferModels.size()))
            return;
        SpecialOffers::SpecialOfferModel& offer =
            *offers->specialOfferModels[static_cast<std::size_t>(index)];
        std::unique_ptr<Game::RewardList> rewards = offer.GetRewards(*c);
        constexpr InnerComponentRole Slots[] = {InnerComponentRole::Weapon, InnerComponentRole::Armor,
                                                InnerComponentRole::Resource};
        // Rewards go to the slots in list order and stop at three, the number of nested views the
        // widget has. Of five rewards the first three are shown.
        for (int32_t i = 0; i < 3 && i < rewards->length; ++i)
            if (StatefulComponent* item = view->GetInnerComponent(Slots[i]))
                SetOfferItem(*item, rewards->data[i], *c);
        // The list goes back to the pool only after the loop has read it. Nothing may use
        // `rewards` after this line, since ownership moves out here.
        Core::ListPool<Game::Reward>::Release(std::move(rewards));
        // The offer stores its own timer subscription. Dropping the old one first keeps the
        // countdown from being subscribed twice when the same offer is shown again.
        offer.sub.Dispose();
        offer.sub = offer.remainingTime.Subscribe([shown](const int64_t&, const int64_t& seconds) {
            if (StatefulComponent* timerView = shown.Get())
                timerView->SetText(TextRole::Timer, Core::FloatExtension::TimeString(seconds));
        });
    });
}

// Connects the advertisement button to its model in three ways: a tap starts watching, `show`
// decides the visibility and the remaining time drives the progress bar.
void HUDPresenter::BindAdButton(Core::GameContext& ctx, StatefulComponent& display) {
    Ads::AdsModel* ads = Ads::AdsRepository::Find(ctx);
    StatefulComponent* button = display.GetInnerComponent(InnerComponentRole::Reward);
    if (ads == nullptr || button == nullptr)
        return;
    Core::GameContext* c = &ctx;
    // The listener keeps plain pointers to the context and the model, so both have to live as long
    // as the button can be tapped.
    OnClick(*button, ButtonRole::ItemAction, true, [c, ads] { ads->Watch(*c, ads); });
    Engine::Handle<StatefulComponent> shown(button);
    Subscribe<bool>(ads->show, [c, ads, shown](const bool&, const bool& on) {
        StatefulComponent* view = shown.Get();
        if (view == nullptr)
            return;
        // The icon and value are filled in before the state turns Active, so the button does not
        // appear with the reward of an earlier offer. When the offer ends only the state changes.
        if (on) {
            if (view->HasImage(ImageRole::Icon) && !ads->reward.icon.empty())
                StatefulUISupport::SetImage(*view, ImageRole::Icon, ads->reward.icon, *c);
            view->SetText(TextRole::Value, Core::FloatExtension::Format(ads->reward.value));
        }
        view->SetState(ActiveIf(on));
    });
    StatefulUI::ImageReference* progress = button->GetImage(ImageRole::Progress);
    // The progress image is optional: without one the handle is empty and the subscription below
    // does nothing.
    Engine::Handle<Engine::Image> bar(progress != nullptr ? progress->Image.Get() : nullptr);
    Subscribe<float>(ads->remainingTime, [ads, bar](const float&, const float& seconds) {
        // The bar shows the share of time left, so 15 seconds of a showing time of 60 fill a
        // quarter of it. The showing time must not be zero.
        if (Engine::Image* image = bar.Get())
            image->SetFillAmount(seconds / ads->staticData->showingTime);
    });
}

void HUDPresenter::BindButtons(Core::GameContext& ctx, StatefulComponent& display) {
    // The click handlers outlive this call, so they capture the context's address by value and not
    // the reference parameter. The context has to outlive the display's buttons.
    Core::GameContext* c = &ctx;
    if (StatefulComponent* offer = display.GetInnerComponent(InnerComponentRole::SpecialOffer))
        OnClick(*offer, ButtonRole::ItemAction, true, [c] { OpenWithSound(*c, "SpecialOfferView"); });
    OnInnerClick(display, InnerComponentRole::Missions, ButtonRole::ItemAction,
                 [c] { OpenWithSound(*c, "Quests"); });
    OnInnerClick(display, InnerComponentRole::Goals, ButtonRole::ItemAction,
                 [c] { OpenWithSound(*c, "LaboratoryDungeonView"); });
    // The mailbox element lists its button under MailBox and not under ItemAction like its
    // neighbours, as the tile table in BuildHUDWindow sets it up.
    OnInnerClick(display, InnerComponentRole::MailBox, ButtonRole::MailBox,
                 [c] { OpenWithSound(*c, "MailboxView"); });
    OnInnerClick(display, InnerComponentRole::Bosses, ButtonRole::ItemAction,
                 [c] { OpenWithSound(*c, "BossesView"); });
    OnInnerClick(display, InnerComponentRole::Gym, ButtonRole::ItemAction, [c] {
        if (TrainingUnlocked(*c))
            OpenWithSound(*c, "Training");
        else
            PopUp(*c, "GYM_UNLOCK");
    });
    // This ItemAction is the one listed on the display itself, the laboratory button. The
    // elements' buttons of the same role belong to their own components and are not affected.
    OnClick(display, ButtonRole::ItemAction, true, [c] { UIExtensions::Open(*c, "LaboratoryView"); });
    OnClick(display, ButtonRole::Inventory, true, [c] { OpenInventory(*c); });
    OnClick(display, ButtonRole::Store, true, [c] { OpenWithSound(*c, "StoreView"); });
    OnClick(display, ButtonRole::Wallet, true, [c] { OpenWithSound(*c, "WalletView"); });
    // The house level is read on each tap. Levels 0 and 1 give the pop-up; from level 2 the window
    // is opened first and the companions view command runs right after it.
    OnClick(display, ButtonRole::Companions, true, [c] {
        if (HouseLevel(*c) > 1) {
            OpenWithSound(*c, "Companions");
            Core::ExecuteImmediate(*c, Companions::CompanionsViewCommand{});
        } else
            PopUp(*c, "HOUSE_INFO");
    });
    OnClick(display, ButtonRole::Settings, true, [c] { OpenWithSound(*c, "SettingsView"); });
}

// Makes one row entry per key in ResourceKeys, in that order, and subscribes each entry to its own
// amount. Without the container or the repository the row is left as it is.
void HUDPresenter::BindCurrencies(Core::GameContext& ctx, StatefulComponent& display) {
    StatefulUI::ContainerReference* row = nullptr;
    if (!display.TryGetContainer(ContainerRole::Resources, row) || row->container == nullptr ||
        resourceRepository == nullptr)
        return;
    GameResources::ResourcesRepository& resources = *resourceRepository;
    row->container->SetData(
        ctx, static_cast<int32_t>(ResourceKeys.size()),
        [this, &ctx, &resources](StatefulComponent& item, int32_t i) {
            GameResources::ResourceModel& model =
                resources.ModelOf(ResourceKeys[static_cast<std::size_t>(i)]);
            if (item.HasImage(ImageRole::Icon) && model.staticData != nullptr)
                StatefulUISupport::SetImage(item, ImageRole::Icon, model.staticData->icon, ctx);
            // The subscription belongs to the presenter and can outlast the entry's view, so it
            // reaches the view through a handle.
            Engine::Handle<StatefulComponent> shown(&item);
            Subscribe<double>(*model.data->value, [shown](const double&, const double& amount) {
                if (StatefulComponent* view = shown.Get())
                    view->SetText(TextRole::Value, Core::FloatExtension::Format(amount));
            });
        },
        true);
}

// Connects the weapon slot on the display with the player's slot of the role Weapon. A missing
// view, player, slot or slot data ends it before the subscription, and then the two commands below
// are not run either.
void HUDPresenter::BindWeaponSlot(Core::GameContext& ctx, StatefulComponent& display) {
    StatefulComponent* slotView = display.GetInnerComponent(InnerComponentRole::Weapon);
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    if (slotView == nullptr || player == nullptr)
        return;
    Inventory::ItemSlotModel* slot = player->GetSlotByRole("Weapon");
    if (slot == nullptr || slot->data == nullptr)
        return;
    Engine::Handle<StatefulComponent> shown(slotView);
    Core::GameContext* context = &ctx;
    // Subscribing shows the slot at once and puts the weapon in the character's hands at start.
    Subscribe<bool>(*slot->data->equipped, [shown, player, slot, context](const bool&, const bool& equipped) {
        if (StatefulComponent* view = shown.Get()) {
            view->SetState(equipped ? StateRole::Equipped : StateRole::Default);
            if (equipped && view->HasImage(ImageRole::Icon)) {
                // The item may be missing from the inventory or have no static data. The view is
                // then still in Equipped, but its icon is not changed.
                const Items::ItemModel* item = player->FindItem(slot->ItemId());
                if (item != nullptr && item->staticData != nullptr)
                    StatefulUISupport::SetImage(*view, ImageRole::Icon, item->staticData->icon, *context);
            }
        }
        // Runs outside the check for the view, so the character's weapon and the save follow the
        // slot even when the display is gone. The weapon update is issued before the save. Both
        // run for equipping and for unequipping.
        Core::Execute(*context, Character::UpdateCharacterWeaponCommand{});
        Core::Execute(*context, Core::SaveDataCommand{});
    });
}

namespace {

// A marker nested in an element: a dot shown in Active, hidden in Inactive; off until its badge speaks.
void Marker(StatefulUI::ViewBuilder& element, InnerComponentRole role, const char* name,
            Engine::Vector2 corner) {
    StatefulComponent& marker = element.Inner(role, name);
    // The corner serves as both anchors, which pins the dot to that corner at a fixed size
    // whatever the element measures.
    Place(marker.gameObject(), corner, corner,
          {Notifications::NotificationBadgeView::DotSize, Notifications::NotificationBadgeView::DotSize});
    StatefulUI::ViewBuilder view(marker);
    Engine::GameObject& dot = view.Panel("Dot");
    Place(dot, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dot, Notifications::NotificationBadgeView::DotColor);
    ShowIn(view, StateRole::Active, StateRole::Inactive, dot);
    dot.SetActive(false);
}

// What Element hands back for further building. The component and body are references to objects
// in the scene, so a Tile is for use while building and not for keeping.
struct Tile {
    StatefulComponent& component;
    StatefulUI::ViewBuilder view;
    Engine::GameObject& body;
};

// A nested element of the display: its body is shown in Active and hidden in Inactive.
Tile Element(StatefulUI::ViewBuilder& display, InnerComponentRole role, const char* name,
             Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position,
             Engine::Transform* parent = nullptr) {
    // Without a parent the element is placed by the display's builder; with one it sits under that
    // object and disappears along with it.
    StatefulComponent& component = display.Inner(role, name, parent);
    Place(component.gameObject(), anchor, anchor, size, position);
    StatefulUI::ViewBuilder view(component);
    Engine::GameObject& body = view.Panel("Body");
    Place(body, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    ShowIn(view, StateRole::Active, StateRole::Inactive, body);
    return {component, std::move(view), body};
}

// A captioned button filling the tile's body, listed in `owner` (the tile or the display).
Engine::Button& TileButton(StatefulUI::ViewBuilder& owner, ButtonRole role, Tile& tile, const char* caption,
                           const Engine::Color& color) {
    // `owner` decides which component lists the button, and so where BindButtons has to look for
    // it. The button hangs under the tile's body in either case, so hiding the tile hides it too.
    Engine::Button& button = owner.Button(role, "Button", &tile.body.transform());
    Place(button.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    button.targetGraphic = &Fill(button.gameObject(), color);
    // Small enough for the longer German captions to stay on one line.
    Label(button.transform(), caption, 22.0f, Looks::Text);
    return button;
}

// The screen size that the positions in BuildHUDWindow are worked out for.
constexpr Engine::Vector2 DesignSize{1280.0f, 720.0f};
constexpr Engine::Vector2 TileSize{130.0f, 84.0f};
constexpr Engine::Vector2 TopRightCorner{1.0f, 1.0f};

// Builds the elements that BindSpecialOffer fills: three reward views and the timer. A role
// changed here has to change there as well.
void SpecialOfferWidget(StatefulUI::ViewBuilder& display) {
    Tile offer = Element(display, InnerComponentRole::SpecialOffer, "SpecialOffer", {1.0f, 1.0f},
                         {280.0f, 160.0f}, {-160.0f, -490.0f});
    Engine::Button& button = TileButton(offer.view, ButtonRole::ItemAction, offer, "", Looks::Panel);
    Engine::TextLabel& title = Label(button.transform(), "OFFER", 28.0f, Looks::Accent);
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 40.0f}, {0.0f, -24.0f});
    // The roles are those of the Slots array in BindSpecialOffer, in the same order from left to
    // right. Positions 84 apart with views 72 wide leave gaps of 12.
    const struct {
        InnerComponentRole role;
        const char* name;
        float x;
    } rewards[] = {{InnerComponentRole::Weapon, "Weapon", -84.0f},
                   {InnerComponentRole::Armor, "Armor", 0.0f},
                   {InnerComponentRole::Resource, "Resource", 84.0f}};
    for (const auto& reward : rewards) {
        StatefulComponent& item = offer.view.Inner(reward.role, reward.name, &offer.body.transform());
        Place(item.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72.0f, 72.0f}, {reward.x, -6.0f});
        StatefulUI::ViewBuilder itemView(item);
        // Made before the icon so that the icon draws over it. The colour set below is the
        // starting one; an item reward with a known district replaces it.
        Engine::Image& background = itemView.Image(ImageRole::Background, "Background");
        Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        background.color = Looks::Row;
        Engine::Image& icon = itemView.Image(ImageRole::Icon, "Icon");
        // A negative size on stretched anchors shrinks the image: 72 less 12 gives an icon of 60
        // with the background showing around it.
        Place(icon.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f});
    }
    Engine::RichText& timer = offer.view.Text(TextRole::Timer, "Timer", {}, &offer.body.transform());
    Place(timer.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 36.0f}, {0.0f, 22.0f});
    Style(timer, 24.0f, Looks::Text, true);
    Marker(offer.view, InnerComponentRole::Mention, "Mention", TopRightCorner);
    // Hidden until the game has an offer to show.
    offer.body.SetActive(false);
}

// Builds the frame for the quest widget that MakeQuestWidget supplies; this code only places the
// elements and leaves filling them to that object.
void QuestWidgetPanel(StatefulUI::ViewBuilder& display) {
    Tile quest = Element(display, InnerComponentRole::QuestWidget, "QuestWidget", {0.0f, 1.0f},
                         {420.0f, 140.0f}, {230.0f, -535.0f});
    Fill(quest.body, Looks::Panel);
    Engine::Image& icon = quest.view.Image(ImageRole::Icon, "Icon", {}, &quest.body.transform());
    Place(icon.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {64.0f, 64.0f}, {46.0f, -46.0f});
    // Shown once a quest with an icon is on the widget.
    icon.gameObject().SetActive(false);
    Engine::RichText& title = quest.view.Text(TextRole::Title, "Title", {}, &quest.body.transform());
    // The title is 100 narrower than the panel and moved right by half of that, so the free space
    // falls on the left, where the icon is. The description below uses the same numbers.
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-100.0f, 40.0f}, {50.0f, -28.0f});
    Style(title, 30.0f, Looks::Accent, false);
    Engine::RichText& description =
        quest.view.Text(TextRole::Description, "Description", {}, &quest.body.transform());
    Place(description.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-100.0f, 44.0f}, {50.0f, -70.0f});
    Style(description, 24.0f, Looks::Text, false);
    StatefulUI::ContainerView& items = quest.view.Container(
        ContainerRole::Items, "Items", HUDPresenter::QuestItemKey, &quest.body.transform());
    // The row is 24 narrower than the panel, so 396 wide. Toggles of 44 with a spacing of 10 fit
    // seven times, taking 368; an eighth would need 422.
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 44.0f}, {0.0f, 28.0f});
    auto* row = items.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(10.0f);
}

void MiniQuestWidget(StatefulUI::ViewBuilder& display) {
    Tile mini = Element(display, InnerComponentRole::MiniQuest, "MiniQuest", {0.0f, 0.0f}, {420.0f, 96.0f},
                        {230.0f, 64.0f});
    Engine::Button& info = TileButton(mini.view, ButtonRole::ItemAction, mini, "", Looks::Panel);
    Engine::RichText& description =
        mini.view.Text(TextRole::Description, "Description", {}, &info.transform());
    // Of the panel's 420 the text gets 190, shifted left so that the reward and the claim button
    // have the right side to themselves.
    Place(description.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-230.0f, -16.0f}, {-95.0f, 0.0f});
    Style(description, 24.0f, Looks::Text, false);
    StatefulComponent& reward = mini.view.Inner(InnerComponentRole::Reward, "Reward", &mini.body.transform());
    Place(reward.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {76.0f, 76.0f}, {-160.0f, 0.0f});
    StatefulUI::ViewBuilder rewardView(reward);
    Engine::Image& background = rewardView.Image(ImageRole::Background, "Background");
    Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Engine::Image& icon = rewardView.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f});
    Engine::RichText& amount = rewardView.Text(TextRole::Amount, "Amount");
    Place(amount.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 30.0f}, {0.0f, 14.0f});
    Style(amount, 22.0f, Looks::Text, true);
    // Gives the reward view a Default state with nothing attached to it, so no part changes by it.
    rewardView.State(StateRole::Default);
    Engine::Button& claim = mini.view.Button(ButtonRole::Claim, "Claim", &mini.body.transform());
    Place(claim.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {96.0f, 64.0f}, {-58.0f, 0.0f});
    claim.targetGraphic = &Fill(claim.gameObject(), Looks::Accent);
    Label(claim.transform(), "CLAIM", 24.0f, Looks::TextDark);
    // The claim button has its own pair of states: it shows in CanCollect and hides in Active. The
    // visibility of the whole body is tied to Active and Inactive instead.
    ShowIn(mini.view, StateRole::CanCollect, StateRole::Active, claim.gameObject());
    // Nested in the mini quest and parented to its body, so it is looked up on that element and
    // hides with it.
    Tile settings = Element(mini.view, InnerComponentRole::Settings, "Settings", {0.0f, 1.0f}, {40.0f, 40.0f},
                            {20.0f, -20.0f}, &mini.body.transform());
    Fill(settings.body, Looks::Accent);
    Label(settings.body.transform(), "i", 26.0f, Looks::TextDark);
    // Hidden until the game has a mini quest.
    mini.body.SetActive(false);
}

// Builds the icon, value and progress images that BindAdButton looks up on this element by role.
void AdvertisementButton(StatefulUI::ViewBuilder& display) {
    Tile reward = Element(display, InnerComponentRole::Reward, "Reward", {1.0f, 0.0f}, {130.0f, 130.0f},
                          {-680.0f, 115.0f});
    Engine::Button& button = TileButton(reward.view, ButtonRole::ItemAction, reward, "", Looks::Row);
    Engine::Image& icon = reward.view.Image(ImageRole::Icon, "Icon", {}, &button.transform());
    Place(icon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 12.0f});
    Engine::RichText& value = reward.view.Text(TextRole::Value, "Value", {}, &button.transform());
    Place(value.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 40.0f}, {0.0f, 26.0f});
    Style(value, 26.0f, Looks::Text, true);
    // Placed under the body after the button, so the bar draws over the button's lower edge.
    // BindAdButton sets how much of it is filled.
    Engine::Image& progress =
        reward.view.Image(ImageRole::Progress, "Progress", {}, &reward.body.transform());
    Place(progress.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, 5.0f});
    progress.color = Looks::Accent;
    // Shown while an advertisement is on offer.
    reward.body.SetActive(false);
}

}  // namespace

void BuildHUDWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder display = BuildWindowRoot(root);
    // This call also places the root, stretching it over its parent, so the root's own placing has
    // to come after it to give the layout its design size.
    BuildHUDActionSlots(root);
    // Laid out on a screen of the design size; opened, the root stretches over the real one and the
    // controls keep their distances from its corners.
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, DesignSize);

    // The currency row along the top.
    StatefulUI::ContainerView& resources =
        display.Container(ContainerRole::Resources, "Resources", HUDPresenter::ResourceItemKey);
    // At 630 wide the row holds three entries of 200 with two gaps of 12, which take 624.
    Place(resources.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {630.0f, 64.0f}, {335.0f, -44.0f});
    auto* row = resources.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(12.0f);
    Engine::Button& wallet = display.Button(ButtonRole::Wallet, "Wallet");
    Place(wallet.gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {60.0f, 60.0f}, {690.0f, -44.0f});
    wallet.targetGraphic = &Fill(wallet.gameObject(), Looks::Accent);
    Label(wallet.transform(), "+", 44.0f, Looks::TextDark);
    // The minimap under the settings button, made first so that the button draws over its map picture
    // (nothing clips the picture to the minimap's frame); its view is the minimap feature's.
    Engine::GameObject& minimap = display.Object(ObjectRole::Minimap, "Minimap");
    Place(minimap, {1.0f, 1.0f}, {1.0f, 1.0f}, {220.0f, 220.0f}, {-130.0f, -205.0f});
    Fill(minimap, Engine::Color{0.10f, 0.14f, 0.12f, 0.85f});
    Minimap::BuildMinimapView(minimap);
    Engine::Button& settings = display.Button(ButtonRole::Settings, "Settings");
    Place(settings.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, 70.0f}, {-55.0f, -50.0f});
    settings.targetGraphic = &Fill(settings.gameObject(), Looks::Row);
    Label(settings.transform(), "SET", 20.0f, Looks::Text);

    // The feature tiles down the left edge, each with its badge in the corner.
    const struct {
        InnerComponentRole role;
        const char* name;
        const char* caption;
        ButtonRole button;
        bool displayButton;  // the button is the display's, the element only shows and hides it
        const Engine::Color* color;
    } tiles[] = {
        {InnerComponentRole::Missions, "Missions", "QUESTS", ButtonRole::ItemAction, false, &Looks::Row},
        {InnerComponentRole::Goals, "Goals", "LAB", ButtonRole::ItemAction, false, &Looks::Row},
        {InnerComponentRole::MailBox, "MailBox", "MAIL", ButtonRole::MailBox, false, &Looks::Row},
        {InnerComponentRole::Bosses, "Bosses", "BOSSES", ButtonRole::ItemAction, false, &Looks::Row},
        {InnerComponentRole::Gym, "Gym", "GYM", ButtonRole::ItemAction, false, &Looks::Row},
        {InnerComponentRole::Store, "Store", "STORE", ButtonRole::Store, true, &Looks::Accent},
        {InnerComponentRole::Inventory, "Inventory", "ITEMS", ButtonRole::Inventory, true, &Looks::Row},
        {InnerComponentRole::Crew, "Crew", "CREW", ButtonRole::Companions, true, &Looks::Row},
    };
    int32_t index = 0;
    for (const auto& entry : tiles) {
        // Fills columns of four from top to bottom, each row 96 down (84 and a gap of 12) and each
        // column 145 to the right. Index 5 is column 1, row 1: x is 80 + 145 = 225 and y is -130 -
        // 96 = -226.
        const Engine::Vector2 at{80.0f + 145.0f * static_cast<float>(index / 4),
                                 -130.0f - (TileSize.y + 12.0f) * static_cast<float>(index % 4)};
        ++index;
        Tile tile = Element(display, entry.role, entry.name, {0.0f, 1.0f}, TileSize, at);
        // Store, Inventory and Crew list their button on the display, where BindButtons looks for
        // those roles. The others list it on the tile, which lets several tiles use ItemAction
        // without a clash.
        TileButton(entry.displayButton ? display : tile.view, entry.button, tile, entry.caption,
                   *entry.color);
        Marker(tile.view, InnerComponentRole::Mention, "Mention", TopRightCorner);
        // The second inventory marker goes in the opposite corner, so that it and Mention can be
        // seen together.
        if (entry.role == InnerComponentRole::Inventory)
            Marker(tile.view, InnerComponentRole::NewItem, "NewItem", {0.0f, 1.0f});
    }
    // Takes the fifth place of the first column, at y = -130 - 4 * 96 = -514, below the four tiles
    // there. It has no button.
    Tile mansion = Element(display, InnerComponentRole::Mansion, "Mansion", {0.0f, 1.0f}, TileSize,
                           {80.0f, -130.0f - (TileSize.y + 12.0f) * 4.0f});
    Fill(mansion.body, Looks::Row);
    Label(mansion.body.transform(), "MANSION", 26.0f, Looks::Text);

    // The laboratory, the display's own button.
    Engine::Button& laboratory = display.Button(ButtonRole::ItemAction, "Laboratory");
    Place(laboratory.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {150.0f, 64.0f}, {-95.0f, -360.0f});
    laboratory.targetGraphic = &Fill(laboratory.gameObject(), Looks::Row);
    Label(laboratory.transform(), "LABORATORY", 22.0f, Looks::Text);

    SpecialOfferWidget(display);
    QuestWidgetPanel(display);
    MiniQuestWidget(display);
    AdvertisementButton(display);
    // The mini quest's resource marker.
    Tile resource = Element(display, InnerComponentRole::Resource, "Resource", {0.0f, 0.0f}, {50.0f, 50.0f},
                            {470.0f, 64.0f});
    Fill(resource.body, Looks::Accent);

    // The equipped weapon, bottom left: its icon shows in Equipped, an empty slot in Default.
    StatefulComponent& weapon = display.Inner(InnerComponentRole::Weapon, "Weapon");
    // Anchored to the bottom right corner. Along that edge the order is the advertisement at -680,
    // this slot at -540 and the two action slots at -340 and -140.
    Place(weapon.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {120.0f, 120.0f}, {-540.0f, 115.0f});
    StatefulUI::ViewBuilder weaponView(weapon);
    // Filled on the slot's own object and not on the icon, so the panel stays visible in both
    // states and only the icon comes and goes.
    Fill(weapon.gameObject(), Looks::Panel);
    Engine::Image& weaponIcon = weaponView.Image(ImageRole::Icon, "Icon");
    Place(weaponIcon.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f});
    ShowIn(weaponView, StateRole::Equipped, StateRole::Default, weaponIcon.gameObject());
    // An empty slot until a weapon's state shows its icon.
    weaponIcon.gameObject().SetActive(false);
}

// One entry of the currency row. BindCurrencies looks up exactly these two roles, Icon and Value,
// and the size is as high as the row made in BuildHUDWindow.
void BuildHUDResourceItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {200.0f, 64.0f});
    Fill(root, Looks::Panel);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {48.0f, 48.0f}, {34.0f, 0.0f});
    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    // The amount is 70 narrower than the entry, so 130 wide, and moved right to keep clear of the
    // icon.
    Place(value.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-70.0f, 0.0f}, {30.0f, 0.0f});
    Style(value, 30.0f, Looks::Text, false);
}

// A square of 44, the height of the quest widget's item row. The button covers all of it, and the
// inner mark alone tells the two states apart.
void BuildHUDQuestToggle(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 44.0f});
    Engine::Button& button = item.Button(ButtonRole::ItemAction, "Toggle");
    Place(button.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    button.targetGraphic = &Fill(button.gameObject(), Looks::RowInactive);
    Engine::GameObject& on = item.Panel("On", &button.transform());
    // The mark is 12 smaller than the toggle, so 32 wide, and the button's colour stays visible as
    // a frame around it.
    Place(on, {0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f});
    Fill(on, Looks::Accent);
    ShowIn(item, StateRole::Active, StateRole::Inactive, on);
}

}  // namespace Orvane::Features::Hud
