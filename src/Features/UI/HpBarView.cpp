/*
 * Shows a value as a bar whose fill jumps to the new value at once, while a ghost fill behind it
 * waits and then catches up. SetValue stores the value and marks the bar dirty; HpBarViewSubsystem
 * walks the bin of bars on each update and calls GhostStep on the dirty ones until the ghost has
 * arrived. OnGet enters a bar in that bin and OnReclaim takes it out. Prices on the bar are views
 * borrowed from a pool, one per currency, until ClearCostCurrencies hands them back.
 */
#include "Features/UI/HpBarView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/StyleProvider.h"

namespace Orvane::Features::UI {

namespace {

// Two values the bar treats as one: nothing smaller separates single-precision numbers.
bool Same(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

// The looks of the health bar: a 160 x 18 strip, the value written over it.
constexpr Engine::Vector2 BarSize{160.0f, 18.0f};
constexpr Engine::Color GhostColor{1.0f, 0.93f, 0.78f, 0.9f};
constexpr Engine::Color BulletColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Engine::Color CrownColor{1.0f, 0.8f, 0.1f, 1.0f};

Engine::TextLabel* Label(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                         Engine::Vector2 position, float fontSize) {
    return AddBarLabel(parent, name, size, position, fontSize, Engine::HorizontalAlignment::Center);
}

}  // namespace

void CurrencyWorldCostView::Set(std::string_view iconKey, double value) {
    icon = iconKey;
    amount = value;
    WriteText();
}

void CurrencyWorldCostView::UpdateValue(double value) {
    amount = value;
    WriteText();
}

void CurrencyWorldCostView::WriteText() {
    if (amountTxt != nullptr)
        amountTxt->SetText("<sprite=\"" + icon + "\" index=0> " + Core::FloatExtension::Format(amount));
}

// Zero or less hides the counter and leaves its old text. The active state is touched only when it
// has to change.
void GuardsBarView::UpdateView(int32_t guardsCount) {
    const bool shown = guardsCount > 0;
    if (gameObject().activeSelf() != shown)
        gameObject().SetActive(shown);
    if (shown && guardsCountTxt != nullptr)
        guardsCountTxt->SetText(std::to_string(guardsCount));
}

Engine::Transform& HpBarView::Transform() {
    return rt != nullptr ? rt->transform() : transform();
}

// Only makes the bar known to HpBarViewSubsystem; the root that OnReclaim hid is not shown again
// here.
void HpBarView::OnGet(Core::GameContext& ctx) {
    Core::Add(ctx.GetBin<HpBarView*>(), this);
}

void HpBarView::OnReclaim(Core::GameContext& ctx) {
    if (rt != nullptr)
        rt->SetAnchoredPosition({ParkedBarPosition, ParkedBarPosition});
    // The borrowed price views go back to their own pool, so a waiting bar holds none.
    ClearCostCurrencies(ctx);
    if (go != nullptr)
        go->SetActive(false);
    if (guardsBar != nullptr)
        guardsBar->gameObject().SetActive(false);
    Core::Remove(ctx.GetBin<HpBarView*>(), this);
}

void HpBarView::Dispose() {
    Engine::Destroy(&gameObject());
}

float HpBarView::FillOf(float value) const {
    // An empty range would divide by zero below. With a range of 0 to 200, a value of 50 gives
    // 0.25.
    if (minValue == maxValue)
        return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Taken off the canvas's elements first, so a bar handed back to its pool is no longer listed
// there.
void HpBarView::Release(Core::GameContext& ctx) {
    Core::Remove(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(this));
    Core::ReclaimPooled(ctx, this, false);
}

// minValue must not be above maxValue, or std::clamp is undefined. A value that equals the current
// one after clamping changes nothing, the text included.
void HpBarView::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    if (Same(value, actualValue))
        return;
    // Only the first change of a series starts the delay; changes that come while the ghost is
    // still behind do not put it off again.
    if (!isDirty)
        remainingDelay = delay;
    isDirty = true;
    if (textValue != nullptr)
        textValue->SetText(Core::FloatExtension::Format(value));
    // The whole gap per second: from a ghost at 100 to a value of 40 the speed is 60, so the ghost
    // needs about one second however large the loss. A later change measures the gap from where
    // the ghost is by then.
    changingSpeed = ghostValue - value;
    actualValue = value;
    if (actualHpFill != nullptr)
        actualHpFill->SetFillAmount(FillOf(value));
}

void HpBarView::GhostStep(float dt) {
    remainingDelay -= dt;
    if (remainingDelay > 0.0f)
        return;
    // Does two jobs: a raised value pulls the ghost up at once, and a step that went too far is
    // brought back. With value 40, speed 60 and steps of 0.3 the ghost goes 100, 82, 64, 46, 28
    // and then 40.
    if (actualValue > ghostValue)
        ghostValue = actualValue;
    else if (actualValue < ghostValue)
        ghostValue -= changingSpeed * dt;
    if (ghostHpFill != nullptr)
        ghostHpFill->SetFillAmount(FillOf(ghostValue));
    // Arrival stops further steps until SetValue brings another change.
    if (Same(actualValue, ghostValue))
        isDirty = false;
}

void HpBarView::SetState(bool withBullets, bool withCrown) {
    if (bulletRoot != nullptr)
        bulletRoot->SetActive(withBullets);
    if (crown != nullptr)
        crown->SetActive(withCrown);
}

void HpBarView::SetStyle(const HpBarStyle& style) {
    if (background != nullptr)
        background->color = style.backgroundColor;
    if (actualHpFill != nullptr)
        actualHpFill->color = style.color;
}

// The colour is a rich-text tag inside the text, so the label's own colour is not touched. A value
// outside the cases leaves the text as it was.
void HpBarView::SetDifficulty(Enemies::Difficulty value) {
    if (difficulty == nullptr)
        return;
    switch (value) {
        case Enemies::Difficulty::None:
            difficulty->SetText("");
            break;
        case Enemies::Difficulty::Easy:
            difficulty->SetText("<color=#00FF6A>EASY");
            break;
        case Enemies::Difficulty::Normal:
            difficulty->SetText("<color=#FFFF6A>NORMAL");
            break;
        case Enemies::Difficulty::Hard:
            difficulty->SetText("<color=#FF6600>HARD");
            break;
    }
}

// iconKey and the pool matter only for the first price in a currency; later calls find its view in
// costViews and change the amount alone. Throws std::logic_error when a new view is needed and no
// pool is published.
void HpBarView::SetCost(std::string_view currency, std::string_view iconKey, double amount,
                        Core::GameContext& ctx) {
    auto found = costViews.find(currency);
    if (found == costViews.end()) {
        auto* pool = ctx.Find<Core::ComponentPool<CurrencyWorldCostView>>();
        if (pool == nullptr)
            throw std::logic_error("No pool of world cost views is published");
        CurrencyWorldCostView* view =
            Core::Get(*pool, moneySection != nullptr ? &moneySection->transform() : &Transform(), ctx);
        // A reused view may still have the placement of its last use, so it is reset under the new
        // parent.
        Engine::Transform& tr = view->Transform();
        tr.SetLocalPosition(Engine::Vector3(0.0f));
        tr.SetLocalScale(Engine::Vector3(1.0f));
        tr.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        view->gameObject().SetActive(true);
        view->Set(iconKey, amount);
        found = costViews.emplace(std::string(currency), view).first;
    }
    found->second->UpdateValue(amount);
}

void HpBarView::ClearCostCurrencies(Core::GameContext& ctx) {
    auto* pool = ctx.Find<Core::ComponentPool<CurrencyWorldCostView>>();
    for (auto& [currency, view] : costViews) {
        // Detached first, so the view no longer hangs on this bar when the pool takes it.
        view->Transform().SetParent(nullptr, true);
        if (pool != nullptr)
            Core::Reclaim(*pool, view, ctx, true);
    }
    costViews.clear();
}

void HpBarViewSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    bin = &context.GetBin<HpBarView*>();
}

void HpBarViewSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr)
        return;
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        HpBarView* bar = bin->elems.data[i];
        if (bar->isDirty)
            bar->GhostStep(vars.dt);
    }
}

void HpBarViewSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
}

void BuildCurrencyWorldCost(Engine::GameObject& root) {
    root.SetName("CurrencyWorldCost");
    auto* view = root.AddComponent<CurrencyWorldCostView>();
    root.AddComponent<Engine::RectTransform>()->SetSizeDelta({120.0f, 24.0f});
    view->amountTxt = Label(root, "Amount", {120.0f, 24.0f}, {0.0f, 0.0f}, 20.0f);
}

void BuildHpBar(Engine::GameObject& root) {
    root.SetName("HpBar");
    auto* view = root.AddComponent<HpBarView>();
    view->go = &root;
    view->rt = root.AddComponent<Engine::RectTransform>();
    view->rt->SetSizeDelta(BarSize);
    // Drawn back to front: the ghost shows through where the value has already fallen.
    view->background =
        AddBarImage(root, "Background", BarSize, {0.0f, 0.0f}, {0.12f, 0.12f, 0.12f, 0.8f}, false);
    view->ghostHpFill = AddBarImage(root, "GhostFill", BarSize, {0.0f, 0.0f}, GhostColor, true);
    view->actualHpFill =
        AddBarImage(root, "ActualFill", BarSize, {0.0f, 0.0f}, {0.3f, 0.85f, 0.4f, 1.0f}, true);
    // Both fills stay empty until SetValue brings a value that differs from actualValue.
    view->ghostHpFill->SetFillAmount(0.0f);
    view->actualHpFill->SetFillAmount(0.0f);
    view->textValue = Label(root, "Value", BarSize, {0.0f, 0.0f}, 14.0f);
    view->specialCurrencyCountTxt = Label(root, "SpecialCurrency", {80.0f, 18.0f}, {120.0f, 0.0f}, 14.0f);
    view->difficulty = Label(root, "Difficulty", {160.0f, 18.0f}, {0.0f, 20.0f}, 14.0f);

    view->crown =
        &AddBarImage(root, "Crown", {24.0f, 16.0f}, {-92.0f, 0.0f}, CrownColor, false)->gameObject();
    view->crown->SetActive(false);
    // Parent of the price views that SetCost takes from the pool.
    view->moneySection = &AddBarChild(root, "MoneySection", {160.0f, 24.0f}, {0.0f, 40.0f})->gameObject();

    Engine::GameObject& bullets = AddBarChild(root, "Bullets", {160.0f, 5.0f}, {0.0f, -13.0f})->gameObject();
    view->bulletRoot = &bullets;
    view->bulletFill = AddBarImage(bullets, "BulletFill", {160.0f, 5.0f}, {0.0f, 0.0f}, BulletColor, true);
    // Crown, bullets and guards start hidden; SetState shows the first two,
    // GuardsBarView::UpdateView the last.
    bullets.SetActive(false);

    Engine::GameObject& guards = AddBarChild(root, "Guards", {60.0f, 18.0f}, {112.0f, 0.0f})->gameObject();
    view->guardsBar = guards.AddComponent<GuardsBarView>();
    view->guardsBar->guardsCountTxt = Label(guards, "Count", {60.0f, 18.0f}, {0.0f, 0.0f}, 14.0f);
    Engine::TextLabel* message = Label(guards, "DefeatGuards", {200.0f, 18.0f}, {0.0f, 20.0f}, 14.0f);
    message->SetText("Defeat the guards!");
    view->guardsBar->defeatGuardsMessage = &message->gameObject();
    message->gameObject().SetActive(false);
    guards.SetActive(false);
}

}  // namespace Orvane::Features::UI
