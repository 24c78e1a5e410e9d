/*
 * Animates the gym HUD's small views with detached coroutines that do one step a frame. They hold
 * their view by handle and look it up again after a wait, so a view destroyed in between ends the
 * loop instead of being touched. Value changes go through GymTween, whose steps run from 0 to 1,
 * while the prompt and the quality pop-up have loops of their own, kept apart by `blinking_` and
 * `shown`. The looks of the pop-up are read from the designer data and checked before they are
 * handed out.
 */
#include "Features/Gym/Private/GymHudViews.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "Engine/UI/ColorText.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Gym/GymStaticData.h"

namespace Orvane::Features::Gym {

namespace {

bool Gone(const Engine::Handle<Engine::Component>& owner, const Engine::CancellationToken& token) {
    return owner.Get() == nullptr || token.IsCancellationRequested();
}

Engine::Task<void> Tween(Engine::Handle<Engine::Component> owner, std::function<void(float)> step,
                         Engine::CancellationToken token) {
    // With frames of 0.1 s the steps get 0, 0.4 and 0.8; at t = 0.3 the loop ends and the call
    // after it delivers 1. The owner is tested again there because it may have gone during the
    // last wait.
    for (float t = 0.0f; t <= GymTweenSeconds; t += Engine::Time::deltaTime()) {
        if (Gone(owner, token))
            co_return;
        step(std::clamp(t * 4.0f, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
    if (!Gone(owner, token))
        step(1.0f);
}

void SetAlpha(Engine::RichText& text, float alpha) {
    text.color.a = alpha;
}

Engine::Task<void> Blink(Engine::Handle<GymTapToStart> prompt) {
    for (GymTapToStart* shown = prompt.Get(); shown != nullptr && shown->stop; shown = prompt.Get()) {
        // A triangle wave over two seconds of game time: alpha is 0 at time 0, 0.5 at 0.5, 1 at 1
        // and 0.5 again at 1.5.
        if (shown->tmp != nullptr)
            SetAlpha(*shown->tmp,
                     1.0f - std::abs(static_cast<float>(std::fmod(Engine::Time::time(), 2.0)) - 1.0f));
        co_await Engine::NextFrame();
    }
}

Engine::Task<void> FadeOut(Engine::Handle<GymQualityView> view, int32_t shown) {
    co_await Engine::Delay(1.0);
    for (float t = 0.0f; t <= GymTweenSeconds; t += Engine::Time::deltaTime()) {
        GymQualityView* alive = view.Get();
        if (alive == nullptr || alive->tmp == nullptr)
            co_return;
        // A newer pop-up holds the text now.
        if (alive->shown != shown)
            co_return;
        SetAlpha(*alive->tmp, std::max(0.0f, 1.0f - 4.0f * t));
        co_await Engine::NextFrame();
    }
    // The last frame of the loop rarely lands on a quarter second, so the rest of the alpha is
    // removed here, again only for the latest pop-up.
    if (GymQualityView* alive = view.Get();
        alive != nullptr && alive->tmp != nullptr && alive->shown == shown)
        SetAlpha(*alive->tmp, 0.0f);
}

GymQualityLook ReadLook(const Engine::AssetNode& node) {
    const std::string hex = node.String("color");
    const std::optional<Engine::Color> color = Engine::ParseHexColor(hex);
    if (!color)
        throw Engine::AssetError("A gym quality's colour is not #RRGGBB: " + hex, node.File());
    return {node.String("label"), *color};
}

}  // namespace

std::vector<GymQualityLook> GymQualityLooks() {
    const Engine::AssetNode root = Engine::AssetDatabase::Main().Root(GymAsset);
    std::vector<GymQualityLook> looks = root.List("qualities", &ReadLook);
    // SetQuality ignores an index past the list, so a short list would lose pop-ups silently; it
    // is refused here instead.
    if (looks.size() != 6)
        throw Engine::AssetError("The gym needs six quality looks, from none to fail", root.File());
    return looks;
}

void GymTween(Engine::Handle<Engine::Component> owner, std::function<void(float)> step,
              Engine::CancellationToken token) {
    Engine::Forget(Tween(owner, std::move(step), std::move(token)));
}

void GymTapToStart::Animate(bool f) {
    stop = f;
    // One loop is enough: it runs for as long as `stop` stays set.
    if (!f || blinking_)
        return;
    // Switched off and on again between two frames, the old loop finds `stop` set and carries on;
    // this flag keeps a second one from starting beside it.
    blinking_ = true;
    Engine::Forget([](Engine::Handle<GymTapToStart> prompt) -> Engine::Task<void> {
        co_await Blink(prompt);
        if (GymTapToStart* alive = prompt.Get())
            alive->blinking_ = false;
    }(Engine::Handle<GymTapToStart>(this)));
}

void GymQualityView::SetQuality(int32_t i) {
    if (tmp == nullptr || i < 0 || i >= static_cast<int32_t>(qualities.size()) ||
        i >= static_cast<int32_t>(colors.size()))
        return;
    std::string text = qualities[static_cast<size_t>(i)] + "\n ";
    if (consumption > 0.0)
        text += "-" + F(consumption) + "<sprite=\"Energy\" index=0> -" + F(consumption) +
                "<sprite=\"Stamina\" index=0>";
    tmp->SetText(std::move(text));
    tmp->color = colors[static_cast<size_t>(i)];
    SetAlpha(*tmp, 1.0f);
    // The raised number belongs to this fade; a fade still running for an earlier pop-up sees the
    // mismatch and leaves the text alone.
    Engine::Forget(FadeOut(Engine::Handle<GymQualityView>(this), ++shown));
}

void GymRepeatsBarView::SetRepeats(int32_t, int32_t amount) {
    if (pointer == nullptr || rts.empty() || rts.front() == nullptr)
        return;
    const float from = pointer->anchoredPosition().x;
    const float w = rts.front()->rect().width;
    // The target is the middle of the last slot done. With slots 60 wide, 0 repeats give x = 0, 1
    // gives 30 and 3 give 150; amounts past the slot count stay on the last slot.
    const float to = w * static_cast<float>(std::min(static_cast<int32_t>(rts.size()), amount)) -
                     (amount > 0 ? w / 2.0f : 0.0f);
    Engine::Handle<GymRepeatsBarView> bar(this);
    GymTween(bar, [bar, from, to, amount](float k) {
        GymRepeatsBarView* alive = bar.Get();
        if (alive == nullptr)
            return;
        Engine::Vector2 position = alive->pointer->anchoredPosition();
        position.x = from + k * (to - from);
        alive->pointer->SetAnchoredPosition(position);
        // The number changes when the pointer arrives, not while it travels.
        if (k >= 1.0f && alive->pointerText != nullptr)
            alive->pointerText->SetText(std::to_string(amount));
    });
}

void GymRepeatsBarView::SetValues(const std::vector<float>& values) {
    for (size_t i = 0; i < tmps.size() && i < values.size(); ++i)
        if (tmps[i] != nullptr)
            tmps[i]->SetText(F(values[i]));
}

}  // namespace Orvane::Features::Gym
