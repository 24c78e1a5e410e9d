/*
 * Keeps two on-screen buttons in step with the context's bin of HUD actions, and builds those
 * buttons. Bind finds the two nested views and subscribes to the bin; from then on an added or
 * removed action decides which one each slot offers, and Show puts its tap and icon on the view.
 * BuildHUDActionSlots has to make the views under the same roles that Bind looks up. The context
 * pointer is set only between Bind and Unbind, and the helpers that read the bin or the icons
 * depend on it.
 */
#include "Features/Hud/HUDAction.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UiConstants.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Hud {

// The display is built of the window kit throughout.
using namespace Game::UI;

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StateRole;

// Unbinds first, so binding a second time moves the slots to the new context instead of leaving
// them subscribed to the old bin as well.
void HUDActionSlots::Bind(Core::GameContext& context, StatefulUI::StatefulComponent& display) {
    Unbind();
    ctx_ = &context;
    drive_ = display.GetInnerComponent(InnerComponentRole::Mount);
    action_ = display.GetInnerComponent(InnerComponentRole::Action);
    if (StatefulUI::StatefulComponent* slot = action_.Get())
        slot->SetState(StateRole::Inactive);
    Core::Bin<HUDAction*>& bin = context.GetBin<HUDAction*>();
    Core::SubOnAdd(bin, static_cast<Core::IOnBinAddElem<HUDAction*>*>(this));
    Core::SubOnRemove(bin, static_cast<Core::IOnBinRemoveElem<HUDAction*>*>(this));
}

// Harmless when nothing is bound: the context pointer doubles as the mark of a live subscription,
// so a second call, or the destructor after Dispose, returns at once.
void HUDActionSlots::Unbind() {
    if (ctx_ == nullptr)
        return;
    Core::Bin<HUDAction*>& bin = ctx_->GetBin<HUDAction*>();
    Core::UnSubOnAdd(bin, static_cast<Core::IOnBinAddElem<HUDAction*>*>(this));
    Core::UnSubOnRemove(bin, static_cast<Core::IOnBinRemoveElem<HUDAction*>*>(this));
    ctx_ = nullptr;
}

// A new drive action takes its slot over at once. Any other action only joins the queue: with A
// already in the bin, adding B shows A again, and B gets its turn when A is removed.
void HUDActionSlots::OnBinAddElem(HUDAction* const& action) {
    if (action->actionType == HUDActionType::Drive) {
        if (StatefulUI::StatefulComponent* slot = drive_.Get()) {
            slot->SetState(StateRole::Active);
            Show(*slot, *action);
        }
        return;
    }
    StatefulUI::StatefulComponent* slot = action_.Get();
    if (slot == nullptr)
        return;
    slot->SetState(StateRole::Active);
    if (HUDAction* first = FirstOtherThanDrive())
        Show(*slot, *first);
}

// The bike's two drive actions replace each other, so the drive slot never hides on a removal.
void HUDActionSlots::OnBinRemoveElem(HUDAction* const& action, int32_t) {
    if (action->actionType == HUDActionType::Drive) {
        if (StatefulUI::StatefulComponent* slot = drive_.Get())
            slot->SetState(StateRole::Active);
        return;
    }
    StatefulUI::StatefulComponent* slot = action_.Get();
    if (slot == nullptr)
        return;
    // The next action in bin order takes the slot over; with only drive actions left there is
    // none, and the slot hides.
    if (HUDAction* first = FirstOtherThanDrive()) {
        slot->SetState(StateRole::Active);
        Show(*slot, *first);
    } else {
        slot->SetState(StateRole::Inactive);
    }
}

void HUDActionSlots::Show(StatefulUI::StatefulComponent& slot, HUDAction& action) {
    if (StatefulUI::ButtonReference* reference = slot.GetButton(ButtonRole::ItemAction))
        if (Engine::Button* button = reference->Button.Get()) {
            // Without this a tap would also run the actions shown earlier in the same slot.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([&action] { action.Action(); });
        }
    // An action that brings no icon of its own needs an entry for its type in ActionsConfig.
    const std::string& iconKey =
        action.overrideIcon ? action.icon : ctx_->Get<ActionsConfig>()->at(action.actionType).icon;
    StatefulUISupport::SetImage(slot, ImageRole::Icon, iconKey, *ctx_);
}

// Scans in bin order, so the earliest entry wins: for drive, A, B it returns A. Null means that
// the bin is empty or holds drive actions alone.
HUDAction* HUDActionSlots::FirstOtherThanDrive() const {
    const Core::Bin<HUDAction*>& bin = ctx_->GetBin<HUDAction*>();
    for (int32_t i = 0; i < bin.elems.length; ++i)
        if (bin.elems.data[i]->actionType != HUDActionType::Drive)
            return bin.elems.data[i];
    return nullptr;
}

namespace {
namespace Looks = WindowLooks;

void BuildSlot(StatefulUI::ViewBuilder& display, InnerComponentRole role, const char* name,
               Engine::Vector2 position, const Engine::Color& color) {
    StatefulUI::StatefulComponent& slot = display.Inner(role, name);
    Engine::GameObject& root = slot.gameObject();
    Place(root, {1.0f, 0.0f}, {1.0f, 0.0f}, {180.0f, 180.0f}, position);
    StatefulUI::ViewBuilder view(slot);
    Engine::GameObject& body = view.Panel("Body");
    Place(body, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Engine::Button& button = view.Button(ButtonRole::ItemAction, "Button", &body.transform());
    Place(button.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    button.targetGraphic = &Fill(button.gameObject(), color);
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, &button.transform());
    Place(icon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120.0f, 120.0f});
    // The states switch the body and not the slot's own object, so the component stays active and
    // can be set to Active again.
    for (const auto& [state, shown] :
         {std::pair{StateRole::Active, true}, std::pair{StateRole::Inactive, false}}) {
        StatefulUI::StateDescription& visibility =
            view.State(state).Add(StatefulUI::StateDescriptionTargetType::SceneObject);
        visibility.SceneObject = &body;
        visibility.SceneObjectIsActive = shown;
    }
    // Nothing to offer until the first action comes.
    body.SetActive(false);
}
}  // namespace

void BuildHUDActionSlots(Engine::GameObject& root) {
    StatefulUI::ViewBuilder display(root);
    Place(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    // The slots are 180 wide and their positions 200 apart, which leaves a gap of 20.
    BuildSlot(display, InnerComponentRole::Mount, "Mount", {-340.0f, 140.0f}, Looks::Row);
    BuildSlot(display, InnerComponentRole::Action, "Action", {-140.0f, 140.0f}, Looks::Accent);
}

}  // namespace Orvane::Features::Hud
