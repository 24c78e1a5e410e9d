/*
 * Implements the pooled bars shown over buildings and builds their templates in code. A Build
 * function adds the view to the root and wires its fields; Init and UpdateProgress then fill in
 * what a building shows, and OnReclaim moves the bar far away when it goes back to its pool.
 * Label, icon and fill pointers are checked before use, so a template without one of them still
 * works.
 */
#include "Features/UI/Private/BuildingBars.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::UI {

namespace {

// Falls back to the component's own transform when the template has no rect, so Transform() can
// return a reference in either case.
Engine::Transform& RectOr(Engine::RectTransform* rt, Engine::Component& self) {
    return rt != nullptr ? rt->transform() : self.transform();
}

// Puts the same coordinate on all three axes. It moves the bar but does not deactivate it.
void Park(Engine::Transform& tr, float at) {
    tr.SetPosition({at, at, at});
}

Engine::RectTransform* BarRoot(Engine::GameObject& root, const char* name, Engine::Vector2 size) {
    root.SetName(name);
    auto* rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

constexpr Engine::Color PanelColor{0.08f, 0.08f, 0.1f, 0.8f};

}  // namespace

Engine::Transform& BusinessBarView::Transform() {
    return RectOr(rt, *this);
}

// The subscription is dropped along with the parking, so a bar waiting in the pool no longer
// reacts for its last building.
void BusinessBarView::OnReclaim(Core::GameContext&) {
    Park(Transform(), ParkedBuildingBarPosition);
    DisposeSub();
}

void BusinessBarView::Dispose() {
    Engine::Destroy(&gameObject());
}

// Can be called repeatedly: the pointer is reset after the disposal, so a second call finds null
// and does nothing.
void BusinessBarView::DisposeSub() {
    if (sub != nullptr) {
        sub->Dispose();
        sub.reset();
    }
}

// The checks run left to right, so staticData is known to be set before its iconKey is hashed. If
// the key has no icon data, the image keeps the sprite it already has.
void BusinessBarView::Init(const FreshBusiness::FreshBusinessModel& model, Core::GameContext& ctx) {
    StatefulUISupport::IconData* data = nullptr;
    if (icon != nullptr && model.staticData != nullptr &&
        Core::TryGet(ctx.GetKeyBin<StatefulUISupport::IconData*>(),
                     Core::StringHash(model.staticData->iconKey), data) &&
        data != nullptr)
        icon->sprite = data->sprite;
}

// The fill grows as value falls: with d at 120, a value of 120 gives 0, 30 gives 0.75 and 0 gives
// 1. d must not be zero, since it is the divisor.
void BusinessBarView::UpdateProgress(int64_t value, double d) {
    if (fill != nullptr)
        fill->SetFillAmount(static_cast<float>(1.0 - static_cast<double>(value) / d));
}

Engine::Transform& UnlockBarView::Transform() {
    return RectOr(rt, *this);
}

void UnlockBarView::OnReclaim(Core::GameContext&) {
    Park(Transform(), ParkedBuildingBarPosition);
}

void UnlockBarView::Dispose() {
    Engine::Destroy(&gameObject());
}

Engine::Transform& QuestItemBar::Transform() {
    return RectOr(rt, *this);
}

// The text is copied into a string of its own, so the caller's view need not outlive the call.
void QuestItemBar::Init(std::string_view value) {
    if (tmp != nullptr)
        tmp->SetText(std::string(value));
}

void QuestItemBar::OnReclaim(Core::GameContext& ctx) {
    Park(Transform(), ParkedPosition);
    // The bin holds IWorldCanvasElement pointers, so the cast is needed to look up the same
    // pointer value that the bin stores.
    Core::Remove(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(this));
}

void QuestItemBar::Dispose() {
    Engine::Destroy(&gameObject());
}

// Builds two groups under one root, the normal one with icon and progress and the locked one with
// a grey panel. Only the locked group is switched off at the end.
void BuildBusinessBar(Engine::GameObject& root) {
    auto* view = root.AddComponent<BusinessBarView>();
    view->rt = BarRoot(root, "BusinessBar", {72.0f, 84.0f});
    view->button = root.AddComponent<Engine::Button>();
    Engine::GameObject& normal = AddBarChild(root, "Normal", {72.0f, 84.0f}, {0.0f, 0.0f})->gameObject();
    view->normal = &normal;
    AddBarImage(normal, "Panel", {72.0f, 72.0f}, {0.0f, 6.0f}, PanelColor, false);
    view->icon = AddBarImage(normal, "Icon", {56.0f, 56.0f}, {0.0f, 6.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, false);
    AddBarImage(normal, "FillBack", {64.0f, 8.0f}, {0.0f, -36.0f}, PanelColor, false);
    // Has the same size and offset as FillBack, so the two must be changed together.
    // UpdateProgress drives this image and leaves the backing alone.
    view->fill = AddBarImage(normal, "Fill", {64.0f, 8.0f}, {0.0f, -36.0f}, {0.35f, 0.8f, 1.0f, 1.0f}, true);
    Engine::GameObject& locked = AddBarChild(root, "Locked", {72.0f, 72.0f}, {0.0f, 6.0f})->gameObject();
    view->locked = &locked;
    AddBarImage(locked, "Panel", {72.0f, 72.0f}, {0.0f, 0.0f}, {0.3f, 0.3f, 0.3f, 0.8f}, false);
    locked.SetActive(false);
}

// The background image and the button sit on the root itself, with the label as a child of it.
void BuildUnlockBar(Engine::GameObject& root) {
    auto* view = root.AddComponent<UnlockBarView>();
    view->rt = BarRoot(root, "UnlockBar", {140.0f, 44.0f});
    root.AddComponent<Engine::Image>()->color = {0.2f, 0.6f, 0.25f, 0.9f};
    view->unlock = root.AddComponent<Engine::Button>();
    view->text =
        AddBarLabel(root, "Text", {130.0f, 40.0f}, {0.0f, 0.0f}, 20.0f, Engine::HorizontalAlignment::Center);
}

// The label is 10 units narrower and 2 units lower than the 160 by 32 root, which leaves a thin
// margin around the text.
void BuildQuestItemBar(Engine::GameObject& root) {
    auto* view = root.AddComponent<QuestItemBar>();
    view->rt = BarRoot(root, "QuestItemBar", {160.0f, 32.0f});
    root.AddComponent<Engine::Image>()->color = PanelColor;
    view->tmp =
        AddBarLabel(root, "Text", {150.0f, 30.0f}, {0.0f, 0.0f}, 18.0f, Engine::HorizontalAlignment::Center);
}

}  // namespace Orvane::Features::UI
