/*
 * Measures the damage dealt to a training dummy and shows it on a pooled meter above it.
 * ShowDummyBar takes a meter from the pool and clears its old series; OnGet puts it in the bin
 * that the subsystem walks each frame. The subsystem passes the dummy's latest damage to
 * UpdateView and then zeroes it, so a hit is counted once. A meter leaves through ReleaseDummyBar,
 * or through Retire once its dummy is gone.
 */
#include "Features/UI/Private/DummyBarView.h"

#include <algorithm>

#include "Core/Pools/ComponentPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/DummyBar.h"
#include "Features/UI/HpBarView.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::UI {

namespace {

// A label missing from the template is skipped, so UpdateText needs no checks of its own.
void Write(Engine::TextLabel* label, const char* caption, double value) {
    if (label != nullptr)
        label->SetText(caption + Core::FloatExtension::Format(value));
}

// The meter's looks: four lines of 18-point text on a dark panel.
constexpr Engine::Vector2 PanelSize{180.0f, 96.0f};
// Four lines take 88 of the panel's 96 units in height.
constexpr float LineHeight = 22.0f;

}  // namespace

Engine::Transform& DummyBarView::Transform() {
    return rt != nullptr ? rt->transform() : transform();
}

void DummyBarView::OnGet(Core::GameContext& ctx) {
    Core::Add(ctx.GetBin<DummyBarView*>(), this);
    UpdateText();
}

// Undoes OnGet by leaving the bin, and also parks and hides the meter. ShowDummyBar has to switch
// the object on again for that reason.
void DummyBarView::OnReclaim(Core::GameContext& ctx) {
    if (rt != nullptr)
        rt->SetAnchoredPosition({ParkedBarPosition, ParkedBarPosition});
    if (go != nullptr)
        go->SetActive(false);
    Core::Remove(ctx.GetBin<DummyBarView*>(), this);
}

void DummyBarView::Dispose() {
    Engine::Destroy(&gameObject());
}

// Advances the series by one frame, with hitDamage at 0 when nothing landed. A hit starts or
// prolongs the series; once the reset time has run out without one, the numbers go back to zero.
void DummyBarView::UpdateView(float deltaTime, double hitDamage) {
    const float r = timeToResetDamage - deltaTime;
    timeToResetDamage = r;
    const float now = static_cast<float>(Engine::Time::time());
    // Tested before the expiry, so a hit in the very frame in which the time runs out continues
    // the series instead of clearing it.
    if (hitDamage > 0.0) {
        timeToResetDamage = ResetAfter;
        lastDamage = hitDamage;
        damageSamples.push_back({hitDamage, now});
    } else if (r < 0.0f) {
        // An idle meter comes through here every frame. The test on the total lets the reset and
        // the text update happen just once.
        if (totalDamage > 0.0) {
            attackSequenceTimer = 0.0f;
            totalDamage = lastDamage = dps = averageDamage = 0.0;
            UpdateText();
        }
        return;
    }

    // Empties the queue and keeps only the samples younger than SampleWindow in currentBuffer,
    // which must be empty on entry. The next loop puts them back in the same order while adding up
    // their damage.
    for (size_t n = damageSamples.size(); n > 0; --n) {
        const DamageSample sample = damageSamples.front();
        damageSamples.pop_front();
        if (now - sample.time < SampleWindow)
            currentBuffer.push_back(sample);
    }
    double lastSecond = 0.0;
    for (const DamageSample& sample : currentBuffer) {
        lastSecond += sample.damage;
        damageSamples.push_back(sample);
    }

    // The current frame's time and damage are both added before the division. For example, 200
    // damage over 2.5 seconds gives 80, and without new hits the figure sinks as the timer grows.
    attackSequenceTimer += deltaTime;
    totalDamage += hitDamage;
    // Within the first second of a series the total is the damage per second.
    dps = totalDamage / std::max(attackSequenceTimer, 1.0f);
    // This is the sum of the damage still inside the sample window, not a mean per hit.
    averageDamage = lastSecond;
    UpdateText();
    currentBuffer.clear();
}

void DummyBarView::UpdateText() {
    Write(totalDamageTxt, "Total: ", totalDamage);
    Write(lastDamageTxt, "Last Hit: ", lastDamage);
    Write(dpsTxt, "DPS: ", dps);
    Write(averageDamageTxt, "Avg: ", averageDamage);
}

void DummyBarViewSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    bin = &context.GetBin<DummyBarView*>();
}

// Does nothing until OnAwake has set the bin. The index moves on only past meters that stay,
// because Retire shortens the list.
void DummyBarViewSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr)
        return;
    for (int32_t i = 0; i < bin->elems.length;) {
        DummyBarView* meter = bin->elems.data[i];
        Enemies::EnemyCore* dummy = meter->target.Get();
        if (dummy == nullptr) {
            // Its slot now holds the next meter, which this walk must still reach.
            Retire(*meter);
            continue;
        }
        meter->UpdateView(vars.dt, dummy->LastAttackDamage);
        dummy->LastAttackDamage = 0.0;
        ++i;
    }
}

// Must leave the bin without this meter: the walk does not advance after a retirement, so a meter
// left behind would be met again forever. With no pool in the context, OnReclaim is called
// directly so that the meter is still parked and hidden.
void DummyBarViewSubsystem::Retire(DummyBarView& meter) {
    Core::Remove(gameContext->GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(&meter));
    if (auto* pool = gameContext->Find<Core::ComponentPool<DummyBarView>>())
        Core::Reclaim(*pool, &meter, *gameContext, true);
    else
        meter.OnReclaim(*gameContext);
    // Whatever happened above, the walk must not meet this meter again.
    Core::Remove(*bin, &meter);
}

void DummyBarViewSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
}

// Returns null when the game has no meter pool, so the caller must check the result.
Engine::Component* ShowDummyBar(Core::GameContext& ctx, Enemies::EnemyCore& dummy) {
    if (ctx.Find<Core::ComponentPool<DummyBarView>>() == nullptr)
        return nullptr;
    auto* meter = Game::UI::WorldCanvas::Create<DummyBarView>(ctx, &dummy.Transform(), {0.0f, 2.0f, 0.0f});
    meter->target = &dummy;
    // A pooled meter still holds the last dummy's series.
    meter->damageSamples.clear();
    // UpdateView expects this buffer to be empty, as any leftover would count towards the new
    // dummy's damage.
    meter->currentBuffer.clear();
    meter->attackSequenceTimer = 0.0f;
    meter->timeToResetDamage = 0.0f;
    meter->totalDamage = 0.0;
    meter->lastDamage = 0.0;
    meter->dps = 0.0;
    meter->averageDamage = 0.0;
    if (meter->go != nullptr)
        meter->go->SetActive(true);
    // Written after the reset, so the labels show zeros and not the previous dummy's numbers.
    meter->UpdateText();
    return meter;
}

// Accepts the general component that ShowDummyBar returns and ignores one that is not a dummy
// meter.
void ReleaseDummyBar(Core::GameContext& ctx, Engine::Component& bar) {
    auto* meter = dynamic_cast<DummyBarView*>(&bar);
    if (meter == nullptr)
        return;
    Core::Remove(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(meter));
    if (auto* pool = ctx.Find<Core::ComponentPool<DummyBarView>>())
        Core::Reclaim(*pool, meter, ctx, true);
}

void BuildDummyBar(Engine::GameObject& root) {
    root.SetName("DummyBar");
    auto* view = root.AddComponent<DummyBarView>();
    view->go = &root;
    view->rt = root.AddComponent<Engine::RectTransform>();
    view->rt->SetSizeDelta(PanelSize);
    root.AddComponent<Engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.75f};
    // Pairs each label field with the name at the same index, so both arrays must keep the same
    // order. The loop places the lines at 33, 11, -11 and -33, evenly around the middle of the
    // panel.
    Engine::TextLabel** lines[] = {&view->totalDamageTxt, &view->lastDamageTxt, &view->dpsTxt,
                                   &view->averageDamageTxt};
    const char* names[] = {"Total", "LastHit", "Dps", "Average"};
    for (int32_t i = 0; i < 4; ++i) {
        *lines[i] = AddBarLabel(root, names[i], {PanelSize.x - 12.0f, LineHeight},
                                {0.0f, LineHeight * (1.5f - static_cast<float>(i))}, 18.0f,
                                Engine::HorizontalAlignment::Left);
    }
}

}  // namespace Orvane::Features::UI
