/*
 * Shows short-lived labels in the world and merges repeated values into one label. Spawning either
 * adds to the label registered under the command's key or creates one, listing it as popping and
 * under its key. Each update grows the popping labels, moves finished ones to the fading bin, then
 * fades those and returns them to the pool. The two subsystems share the popping list and the key
 * bin.
 */
#include "Features/FloatingText/FloatingTextSubsystems.h"

#include <algorithm>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Time.h"
#include "Engine/UI/TextLabel.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::FloatingText {

namespace {
std::string LabelText(const SpawnFloatingTextCommand& command, double value) {
    std::string text = command.text.value_or(std::string());
    if (!command.textOnly)
        text += Core::FloatExtension::Format(value);
    return text;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Cube(float value) {
    return value * value * value;
}
}  // namespace

void SpawnFloatingTextSubsystem::OnStart(Core::GameContext& context) {
    ftBin = &context.GetKeyBin<FloatingTextView*>();
    popping_ = context.Get<PoppingFloatingTexts>();
    idx = 0;
}

void SpawnFloatingTextSubsystem::Run(SpawnFloatingTextCommand command, Core::GameContext& ctx) {
    const float now = static_cast<float>(Engine::Time::time());
    FloatingTextView* stacked = nullptr;
    // Stacking adds up: 5 followed by 3 shows 8. Resetting creatingTime restarts the pop, and a
    // non-zero stack count makes it start from StackedStartFontSize. Color and place stay as they
    // were.
    if (!command.spawnNew && Core::TryGet(*ftBin, command.key, stacked)) {
        stacked->comVal += command.value;
        stacked->tmp->SetText(LabelText(command, stacked->comVal));
        stacked->creatingTime = now;
        stacked->stacks += 1;
        return;
    }

    const Engine::Vector3 offset =
        randomVectors[static_cast<std::size_t>(idx)] + Engine::Vector3(0.0f, 1.0f, 0.0f);
    // Steps through the offsets in turn and wraps, so successive labels don't cover each other.
    idx = (idx + 1) % static_cast<int32_t>(randomVectors.size());
    FloatingTextView* label = UI::WorldCanvas::Create<FloatingTextView>(ctx, command.transform.Get(), offset);
    // A label made anew lives under the next key, so the sender's own key keeps stacking; wrapping as
    // the sender's integer arithmetic does.
    label->key =
        command.spawnNew ? static_cast<int32_t>(static_cast<uint32_t>(command.key) + 1u) : command.key;
    label->slow = command.spawnNew;
    label->comVal = command.value;
    label->tmp->SetText(LabelText(command, command.value));
    label->tmp->color = command.color;
    label->creatingTime = now;
    // With both ends equal, Fade keeps the label at this offset unless targetOffset is changed
    // later.
    label->initOffset = offset;
    label->targetOffset = offset;
    label->SetTextOffset(command.additionalOffset.value_or(Engine::Vector3(0.0f)));
    if (command.withAnimation)
        label->PlayAnimation();
    Core::Add(popping_->labels, label);
    Core::Add(*ftBin, label->key, label);
}

void SpawnFloatingTextSubsystem::Dispose() {
    CommandRunnerSubsystem::Dispose();
    // Null when OnStart hasn't run.
    if (ftBin != nullptr)
        Core::Dispose(*ftBin);
    if (popping_ != nullptr)
        Core::Clear(popping_->labels);
}

void ProcessFloatingTextSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    // Here `bin` is the key bin that the spawner calls ftBin, while this class's ftBin holds the
    // fading labels.
    bin = &context.GetKeyBin<FloatingTextView*>();
    ftBin = &context.GetBin<FloatingTextView*>();
    worldElements = &context.GetBin<UI::IWorldCanvasElement*>();
    popping_ = context.Get<PoppingFloatingTexts>();
}

void ProcessFloatingTextSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (popping_ == nullptr)
        return;
    Pop(vars.time);
    Fade(vars.time);
}

void ProcessFloatingTextSubsystem::Pop(float t) {
    Core::List<FloatingTextView*>& labels = popping_->labels;
    for (int32_t i = 0; i < labels.length; ++i) {
        FloatingTextView* label = labels.data[i];
        const float popTime = label->slow ? TIME_TO_SLOW_FLY : TIME_TO_FLY;
        const float age = t - label->creatingTime;
        const float start = label->stacks > 0 ? StackedStartFontSize : 0.0f;
        // Eases out: at half of popTime the factor is 1 + (-0.5)^3 = 0.875, so most of the growth
        // comes early. The clamp holds it at 1 once the time is over.
        label->tmp->SetFontSize(start + (FontSize - start) * Clamp01(1.0f + Cube(age / popTime - 1.0f)));
        if (age <= popTime)
            continue;
        // Stepping back makes the next pass visit the label that moved into this slot.
        Core::RemoveAt(labels, i--);
        // The registry entry of its key may belong to another label.
        FloatingTextView* registered = nullptr;
        // Once unregistered, the key no longer finds this label, so the next value gets a new one
        // instead of joining a fading one.
        if (Core::TryGet(*bin, label->key, registered) && registered == label)
            Core::Remove(*bin, label->key);
        Core::Add(*ftBin, label);
        // From here on creatingTime marks the start of the fade.
        label->creatingTime = t;
    }
}

void ProcessFloatingTextSubsystem::Fade(float t) {
    // Runs backwards so that removing an entry doesn't skip one still to be visited.
    for (int32_t i = ftBin->elems.length - 1; i >= 0; --i) {
        FloatingTextView* label = ftBin->elems.data[i];
        const float age = t - label->creatingTime;
        // Doubling makes the fade end at age 0.5: at 0.25, u is 0.5, which gives alpha 0.5 and
        // 0.125 of the way to targetOffset.
        const float u = 2.0f * age;
        label->SetOffset(label->initOffset + (label->targetOffset - label->initOffset) * Clamp01(Cube(u)));
        label->tmp->color.a = 1.0f - Clamp01(u);
        if (age <= TIME_TO_FADE)
            continue;
        Core::RemoveAt(*ftBin, i);
        // Taken off the canvas list before it returns to the pool, so that list doesn't keep a
        // pooled label.
        Core::Remove(*worldElements, static_cast<UI::IWorldCanvasElement*>(label));
        Core::ReclaimPooled(*gameContext, label, false);
    }
}

void ProcessFloatingTextSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
    if (ftBin != nullptr)
        Core::Dispose(*ftBin);
    if (popping_ != nullptr)
        Core::Clear(popping_->labels);
}

}  // namespace Orvane::Features::FloatingText
