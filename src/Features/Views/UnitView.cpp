/*
 * Switches what a unit shows in life and in death, and animates two kinds of body, one that turns
 * and one that grows parts. For those two, SetState prepares the motion and runs the first step
 * itself. Update then advances it by the frame's time until it clears its own running flag.
 */
#include "Features/Views/UnitView.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"

namespace Orvane::Features::Views {

namespace {

float InOutQuad(float x) {
    return x < 0.5f ? 2.0f * x * x : 1.0f - (-2.0f * x + 2.0f) * (-2.0f * x + 2.0f) / 2.0f;
}

float OutBack(float x, float overshoot) {
    const float u = x - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

}  // namespace

void UnitView::SetAliveVisibles(bool alive) {
    if (turnOnDeath != nullptr)
        turnOnDeath->SetActive(!alive);
    if (turnOffDeath != nullptr)
        turnOffDeath->SetActive(alive);
}

void TargetView::SetState(bool active) {
    if (target == nullptr)
        return;
    // Starts from the rotation of the moment, so a switch in mid-turn goes back without a jump.
    from_ = target->localRotation();
    to_ = active ? Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)
                 : glm::angleAxis(glm::radians(DownDegrees), Engine::Vector3(1.0f, 0.0f, 0.0f));
    t_ = 0.0f;
    turning_ = true;
    Update();
}

void TargetView::Update() {
    if (!turning_ || target == nullptr)
        return;
    target->SetLocalRotation(glm::slerp(from_, to_, InOutQuad(std::min(t_ / FlipSeconds, 1.0f))));
    // Tested after the rotation is set, so the turn ends only once the final pose has been
    // applied.
    if (t_ > FlipSeconds)
        turning_ = false;
    t_ += Engine::Time::deltaTime();
}

void TreeView::SetState(bool active) {
    growing_ = active;
    growth_.assign(apples.size(), Growth{});
    for (std::size_t i = 0; i < apples.size(); ++i) {
        if (apples[i] != nullptr)
            apples[i]->SetLocalScale(Engine::Vector3(0.0f));
        growth_[i].duration = random_.Range(MinGrowSeconds, MaxGrowSeconds);
    }
    if (active)
        Update();
}

void TreeView::Update() {
    if (!growing_)
        return;
    bool any = false;
    for (std::size_t i = 0; i < apples.size() && i < growth_.size(); ++i) {
        Growth& grow = growth_[i];
        if (grow.t > grow.duration)
            continue;
        any = true;
        // With an overshoot of 0.5 the curve is at or above 1 for the last third of the time, and
        // the clamp holds the apple at full size there; a step need not land exactly on the
        // duration.
        const float scale = std::clamp(OutBack(grow.t / grow.duration, Overshoot), 0.0f, 1.0f);
        if (apples[i] != nullptr)
            apples[i]->SetLocalScale(Engine::Vector3(scale));
        grow.t += Engine::Time::deltaTime();
    }
    growing_ = any;
}

}  // namespace Orvane::Features::Views
