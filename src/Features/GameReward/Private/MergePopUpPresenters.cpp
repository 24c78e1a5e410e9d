/*
 * Plays the merge animation, shows the ability pop-up and builds the object trees behind both. A
 * merge opening starts in Bind, which fills the Items container, lets SetUpEntry add a flight per
 * element to cachedSequence and plays it; Animate then waits across frames and closes the window.
 * The two share opening_, which goes up on Bind and on Close, so that a waiting Animate can tell
 * whether its opening still stands. Presenters find the parts made by the Build functions through
 * roles, so a role changed on one side has to change on the other.
 */
#include "Features/GameReward/Private/MergePopUpPresenters.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/Easings.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Items/ItemModel.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::GameReward {

// The pop-ups are windows of the kit throughout.
using namespace Game::UI;

using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::ObjectRole;
using StatefulUI::SequenceRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = WindowLooks;

namespace {

// Null both when the view has no reference for the role and when the referenced object is gone, so
// callers need a single test.
Engine::GameObject* ObjectOf(StatefulUI::StatefulComponent& c, ObjectRole role) {
    StatefulUI::ObjectReference* reference = c.GetObject(role);
    return reference != nullptr ? reference->Object.Get() : nullptr;
}

Engine::TweenEase InOutQuad() {
    return Core::Easings::Get(Core::Ease::InOutQuad);
}

// One ring entry: its place on the ring, its endless spin and bob, and its flight in the sequence.
void SetUpEntry(Core::GameContext& ctx, StatefulUI::StatefulComponent& entry,
                const RewardMergeElementData& element, int32_t index, float angleStep,
                Engine::Tween& sequence) {
    Engine::Random& random = Engine::Random::Global();
    StatefulUISupport::SetImage(entry, ImageRole::Icon, element.icon, ctx);
    // From the top, counter-clockwise: the ring direction (0, 1) turned by the entry's angle.
    const float radius = random.Range(MergeRewardPresenter::MinRadius, MergeRewardPresenter::MaxRadius);
    // With 4 entries the step is 90 degrees: entry 1 gets theta = pi/2, sine 1 and cosine 0, and
    // stands at (-radius, 0), left of the centre.
    const float theta = static_cast<float>(index) * angleStep * std::numbers::pi_v<float> / 180.0f;
    const Engine::Vector2 onRing{-radius * std::sin(theta), radius * std::cos(theta)};

    Engine::GameObject& body = entry.gameObject();
    Engine::GameObject* target = ObjectOf(entry, ObjectRole::Target);
    Engine::RectTransform* targetRect = target != nullptr ? Engine::RectTransform::Of(*target) : nullptr;
    if (targetRect != nullptr) {
        targetRect->SetAnchoredPosition(onRing);
        // The flight leaves the target at half size, so an entry used again has to be put back to
        // full size.
        target->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // The entry itself sits on the ring's centre and only its target stands out on the ring;
    // otherwise the spin would not circle the centre.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(body))
        rect->SetAnchoredPosition({0.0f, 0.0f});
    // Landing switches the entry off, so it is switched on again here.
    body.SetActive(true);
    Engine::Tweens::Kill(body);
    // The angle goes back to zero before the new spin, so that the ring places set above hold at
    // the start. Each incremental loop adds another 180 degrees in 2 to 4 seconds, a full turn in
    // 4 to 8.
    body.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // The spin about the entry's origin carries the target round the ring.
    Engine::Tweens::LocalRotate(body.transform(), {0.0f, 0.0f, 180.0f}, random.Range(2.0f, 4.0f))
        .SetLoops(-1, Engine::LoopType::Incremental);

    if (Engine::GameObject* start = ObjectOf(entry, ObjectRole::Start))
        if (Engine::RectTransform* startRect = Engine::RectTransform::Of(*start)) {
            // The old bob is ended before the place is reset and a new endless one begins. At
            // speeds of 0.6 to 1.6 the one-second way up takes about 1.67 down to 0.63 seconds, so
            // the entries bob out of step.
            Engine::Tweens::Kill(*start);
            startRect->SetAnchoredPosition({0.0f, 0.0f});
            Engine::Tweens::AnchorPos(*startRect, {0.0f, 50.0f}, 1.0f)
                .SetEase(InOutQuad())
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetSpeed(random.Range(0.6f, 1.6f));
        }

    // Without a target there is nothing to fly: the entry adds no step to the sequence.
    if (targetRect == nullptr)
        return;
    // The landing callback runs frames later, so it holds the entry by a handle and does nothing
    // if the entry has been destroyed by then.
    const Engine::Handle<Engine::GameObject> landed(&body);
    sequence
        .Append(Engine::Tweens::Scale(target->transform(), 0.5f, MergeRewardPresenter::StepSeconds)
                    .SetEase(InOutQuad()))
        .Join(Engine::Tweens::AnchorPos(*targetRect, {0.0f, 0.0f}, MergeRewardPresenter::StepSeconds)
                  .SetEase(InOutQuad())
                  .OnComplete([landed] {
                      if (Engine::GameObject* done = landed.Get())
                          done->SetActive(false);
                  }));
}

}  // namespace

void MergeRewardPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    // Raised before the check for a view, so an Animate left from an earlier opening gives up even
    // if this one shows nothing.
    ++opening_;
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& c = *root.view;
    UIExtensions::BindCloseButtons(*this, context);
    // The buttons are bound but locked; Animate unlocks them when the flights are over.
    SetCloseInteractable(c, false);

    const int32_t count = static_cast<int32_t>(process.elements.size());
    const float total = TotalSeconds(count);
    // Flights of an earlier opening are stopped before their entries are cleared. An Animate still
    // waiting on that sequence sees it inactive and leaves.
    cachedSequence.Kill();
    cachedSequence = Engine::Tweens::Sequence();
    StatefulUI::ContainerReference* items = c.GetContainer(ContainerRole::Items);
    if (StatefulUI::BaseContainerView* container = items != nullptr ? items->container : nullptr) {
        container->Clear(context);
        // Spreads the entries evenly: 5 elements stand 72 degrees apart. The check keeps an empty
        // process from dividing by zero.
        const float angleStep = count > 0 ? 360.0f / static_cast<float>(count) : 0.0f;
        container->SetData(
            context, count,
            [&](StatefulUI::StatefulComponent& entry, int32_t index) {
                SetUpEntry(context, entry, process.elements[static_cast<size_t>(index)], index, angleStep,
                           cachedSequence);
            },
            true);
    }
    // Delay and speed are set after the entries have added their flights. With 3 elements total is
    // 1: a delay of 2 seconds, then 1.5 seconds of flights at speed 1.5, which take 1 second. With
    // 5 elements total is 2: a delay of 4, then 2.5 seconds at speed 1.25, which take 2.
    cachedSequence.SetDelay(2.0f * total);
    // No elements, no flights: a speed of zero would be refused.
    if (count > 0)
        cachedSequence.SetSpeed(0.5f * static_cast<float>(count) / total);
    cachedSequence.Play();
    if (StatefulUI::StatefulComponent* merged = c.GetInnerComponent(InnerComponentRole::Item))
        merged->SetState(StateRole::Inactive);
    // Bind returns while the animation waits on. Animate takes root by reference, so root has to
    // stay alive for as long as this opening is current.
    Engine::Forget(Animate(context, root, total));
}

// Closing the window early (going back closes it too) ends the animation without closing a later opening.
Engine::Task<void> MergeRewardPresenter::Animate(Core::GameContext& context, UIView& root, float total) {
    // Number and sequence are copied before the first wait, because a later Bind changes both
    // members.
    const int32_t opening = opening_;
    const Engine::Tween sequence = cachedSequence;
    // Only the end of this presenter (the game's end) cuts a wait short: then nothing of it may be touched.
    bool ended = false;
    try {
        co_await Engine::Delay(total, cts.Token());
        // The first wait covers just half of the sequence's delay; this loop sits out the rest and
        // the flights, or ends early when a new Bind kills the sequence.
        while (sequence.IsActive())
            co_await Engine::NextFrame(cts.Token());
        // A window closed meanwhile is no longer this opening's to look at.
        StatefulUI::SequenceReference* reference = opening_ == opening && root.view != nullptr
                                                       ? root.view->GetSequencer(SequenceRole::RewardItem)
                                                       : nullptr;
        const Engine::Handle<Engine::AnimationSequence> played =
            reference != nullptr ? reference->sequencer : Engine::Handle<Engine::AnimationSequence>();
        while (played && !played->IsComplete())
            co_await Engine::NextFrame(cts.Token());
    } catch (const Engine::OperationCanceledException&) {
        ended = true;
    }
    // The order matters: after a cancelled wait opening_ itself must not be read, so ended is
    // tested first. Past this point the window is still the one this animation was started for.
    if (ended || opening_ != opening)
        co_return;
    SetCloseInteractable(*root.view, true);
    CloseWindow(context);
}

void MergeRewardPresenter::Close(Core::GameContext& context) {
    // Makes the number held by a running Animate stale, so it returns without touching the buttons
    // or closing again.
    ++opening_;
    BasePresenter::Close(context);
}

void MergeRewardPresenter::CloseWindow(Core::GameContext& context) {
    UIExtensions::CloseWithSound(*this, context);
}

void ItemAbilityPopUpPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    UIExtensions::BindCloseButtons(*this, context);
    if (root.view == nullptr)
        return;
    const Items::ItemStaticData* data = model != nullptr ? model->staticData : nullptr;
    // A visualName of "SWORD" gives "ITEM_SWORD_ABILITY_DESCRIPTION". Without a model or its
    // static data the name part is empty and the icon is left as it was.
    const std::string key =
        "ITEM_" + (data != nullptr ? data->visualName : std::string()) + "_ABILITY_DESCRIPTION";
    root.view->SetText(TextRole::Description, StatefulUI::LocalizationUtils::GetPhrase(key, "---"));
    if (data != nullptr)
        StatefulUISupport::SetImage(*root.view, ImageRole::Icon, data->icon, context);
}

void ItemAbilityPopUpPresenter::Open(Core::GameContext& context) {
    BasePresenter::Open(context);
    // View, component and sequence may each be missing; the pop-up then opens without the
    // animation.
    if (view != nullptr && view->view != nullptr)
        if (StatefulUI::SequenceReference* opening = view->view->GetSequencer(SequenceRole::PopUpOpen))
            opening->Play();
}

void BuildMergeRewardWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    // The whole screen is the close button, enabled once the animation is over.
    Engine::Button& close = view.Button(StatefulUI::ButtonRole::Close, "Close");
    Place(close.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Dim);
    Engine::Transform* inside = &close.transform();

    // The merged item waits at the centre, a dark slot until it is shown.
    StatefulUI::StatefulComponent& merged = view.Inner(InnerComponentRole::Item, "Item", inside);
    Place(merged.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {240.0f, 240.0f});
    StatefulUI::ViewBuilder item(merged);
    Engine::GameObject& slot = item.Panel("Slot");
    Place(slot, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(slot, Looks::Row);
    Engine::GameObject& glow = item.Panel("Glow");
    Place(glow, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(glow, Looks::Accent);
    // Bind sets Inactive, which hides the glow and leaves the slot behind it in view.
    ShowIn(item, StateRole::Active, StateRole::Inactive, glow);

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", MergeRewardPresenter::ItemKey, inside);
    // A container without size at the centre: entries anchor to its middle, so their ring places
    // count from the middle of the screen.
    Place(items.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    view.Sequence(SequenceRole::RewardItem, "Merged", inside);
}

// Three nested objects carry one movement each: the root spins, Start bobs, Target flies and
// shrinks. Merging two of them would let their tweens overwrite each other's values.
void BuildMergeRewardItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder entry(root);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    Engine::GameObject& start = entry.Object(ObjectRole::Start, "Start");
    Place(start, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    Engine::GameObject& target = entry.Object(ObjectRole::Target, "Target", &start.transform());
    Place(target, {0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 150.0f});
    Engine::Image& frame = entry.Image(ImageRole::Background, "Frame", {}, &target.transform());
    Place(frame.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    frame.color = Looks::Row;
    Engine::Image& icon = entry.Image(ImageRole::Icon, "Icon", {}, &target.transform());
    // The icon is 20 smaller than the 150 wide target, so 10 units of the frame show on each side.
    Place(icon.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
}

void BuildItemAbilityWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);

    Engine::GameObject& panel = view.Panel("Panel");
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 520.0f});
    Fill(panel, Looks::Panel);
    Engine::Transform* inside = &panel.transform();
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, inside);
    Place(icon.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -110.0f});
    Engine::RichText& description = view.Text(TextRole::Description, "Description", {}, inside);
    // The icon above covers 30 to 190 below the panel's top. The text, 580 wide and 160 high, is
    // centred 30 under the panel's middle and covers 210 to 370, which leaves a gap of 20.
    Place(description.gameObject(), {0.0f, 0.5f}, {1.0f, 0.5f}, {-60.0f, 160.0f}, {0.0f, -30.0f});
    Style(description, 30.0f, Looks::Text, true);
    CloseButton(view, inside, "OK", 70.0f);
    // Open looks this sequence up by its role and plays it.
    view.Sequence(SequenceRole::PopUpOpen, "Appear", inside);
}

}  // namespace Orvane::Features::GameReward
