/*
 * Shows the gym's lift: plates stacked on both sides of a bar, and arms bent by the load.
 * BuildTrainingFigure makes the hidden character, its bone chains and the plate roots. SetWeight
 * then turns a weight into plate pairs, parks the old plates, stacks the new ones and sets the
 * bend. Plates pass between views while in use and pool_ while waiting, and displacement carries
 * the height of the stack from one spawn to the next.
 */
#include "Features/Training/TrainingView.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"

namespace Orvane::Features::Training {

Engine::Transform& WeightView::Transform() {
    return gameObject().transform();
}

void WeightView::OnReclaim() {
    Transform().SetPosition(ReclaimedPosition);
}

// A negative weight gives 0 and stays unchanged. dumbbellWeight has to be above zero, because the
// pair's weight is a divisor.
int32_t TrainingView::CalcDumbbellsAmount(float& weight, float dumbbellWeight) {
    const float pair = 2.0f * dumbbellWeight;
    if (weight < pair)
        return 0;
    const auto count = static_cast<int32_t>(weight / pair);
    weight -= static_cast<float>(count) * pair;
    return count;
}

// Each size takes its share of the rest left by the larger one, so the order of the calls decides
// the result. For 97.5 the rest is 77.5: one big pair leaves 27.5, one medium 7.5, no small pair
// fits, and one extra-small pair leaves 2.5.
TrainingView::PlatePairs TrainingView::PlatesFor(float weight) {
    float rest = weight - BAR_WEIGHT;
    PlatePairs pairs;
    pairs.big = CalcDumbbellsAmount(rest, BIG_WEIGHT);
    pairs.medium = CalcDumbbellsAmount(rest, MEDIUM_WEIGHT);
    pairs.small = CalcDumbbellsAmount(rest, SMALL_WEIGHT);
    pairs.extraSmall = CalcDumbbellsAmount(rest, XS_WEIGHT);
    return pairs;
}

// At 130 the load above the bar is 110 of 220, so the bend is 1.25; it stays at 2.5 from 240 up.
float TrainingView::LiftAngle(float weight) {
    return MIN_ANGLE + (MAX_ANGLE - MIN_ANGLE) * std::clamp((weight - BAR_WEIGHT) / MAX_WEIGHT, 0.0f, 1.0f);
}

void TrainingView::SetActive(bool on) {
    if (character != nullptr)
        character->SetActive(on);
}

void TrainingView::SetWeight(float weight) {
    const PlatePairs pairs = PlatesFor(weight);
    // Comes before the spawning so that the old plates can be used again and views ends up with
    // the new ones only.
    ReclaimWeights();
    displacement = {0.0f, 0.04f, 0.0f};
    SpawnWeights(pairs.big, BIG_WEIGHT_SIZE, BIG_WIDTH);
    SpawnWeights(pairs.medium, MEDIUM_WEIGHT_SIZE, MEDIUM_WIDTH);
    SpawnWeights(pairs.small, SMALL_WEIGHT_SIZE, SMALL_WIDTH);
    SpawnWeights(pairs.extraSmall, XS_WEIGHT_SIZE, XS_WIDTH);
    SetAngles(weight);
}

void TrainingView::ReclaimWeights() {
    for (WeightView* plate : views) {
        plate->OnReclaim();
        pool_.push_back(plate);
    }
    views.clear();
}

void TrainingView::SpawnWeights(int32_t num, float size, float width) {
    for (int32_t i = 0; i < num; ++i) {
        // Moves on once per pair and before placing it, so both sides share a height: two big
        // pairs sit at 0.16 and 0.28, a medium one after them at 0.38.
        displacement.y += width;
        if (leftDumbbellRoot != nullptr)
            SpawnWeight(*leftDumbbellRoot, size);
        if (rightDumbbellRoot != nullptr)
            SpawnWeight(*rightDumbbellRoot, size);
    }
}

void TrainingView::SpawnWeight(Engine::Transform& root, float size) {
    WeightView* plate = nullptr;
    if (!pool_.empty()) {
        plate = pool_.back();
        pool_.pop_back();
        // A pooled plate may come from the other side's root; its local placement is set anew
        // below, which also ends its parking.
        plate->Transform().SetParent(&root, false);
    } else {
        plate = Engine::GameObject::Create("Weight", &root)->AddComponent<WeightView>();
    }
    plate->OnGet();
    Engine::Transform& transform = plate->Transform();
    transform.SetLocalPosition(displacement);
    transform.SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({size, size, size});
    views.push_back(plate);
}

void TrainingView::SetAngles(float weight) {
    angle = LiftAngle(weight);
    SetAngle(angle, -1.0f, leftBones);
    SetAngle(angle, 1.0f, rightBones);
}

void TrainingView::SetAngle(float value, float coef, const std::vector<Engine::Transform*>& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i] == nullptr)
            continue;
        // Index 0 is the shoulder, which has 90 added on two axes: a value of 2.5 turns it by 92.5
        // on the right and -92.5 on the left, the later bones by 2.5 and -2.5.
        const Engine::Vector3 euler = i == 0 ? Engine::Vector3{90.0f, 0.0f, (value + 90.0f) * coef}
                                             : Engine::Vector3{0.0f, 0.0f, value * coef};
        bones[i]->SetLocalRotation(Engine::QuaternionFromEuler(euler));
    }
}

namespace {

Engine::Task<void> SwingBones(Engine::Handle<TrainingView> view, float duration) {
    const TrainingView* figure = view.Get();
    if (figure == nullptr)
        co_return;
    // Read once, so a SetWeight during the swing does not change its course. The swing writes to
    // the bones and leaves angle as it was.
    const float start = figure->angle;
    const float target = 2.0f * start;
    // Up over a third of the time, back over two thirds, as the lift's clip does.
    for (const float part : {0.33f, 0.66f}) {
        for (float t = 0.0f; t <= part * duration; t += Engine::Time::deltaTime()) {
            // The figure may be destroyed between frames, so the handle is asked again after each
            // wait.
            TrainingView* alive = view.Get();
            if (alive == nullptr)
                co_return;
            const float a = start + std::clamp(t / duration * part, 0.0f, 1.0f) * (target - start);
            TrainingView::SetAngle(a, -1.0f, alive->leftBones);
            TrainingView::SetAngle(a, 1.0f, alive->rightBones);
            co_await Engine::NextFrame();
        }
    }
}

}  // namespace

TrainingView& BuildTrainingFigure(Engine::Transform& parent) {
    Engine::GameObject* figure = Engine::GameObject::Create("TrainingView", &parent);
    auto& view = *figure->AddComponent<TrainingView>();
    view.character = Engine::GameObject::Create("Character", &figure->transform());
    view.animator = figure->AddComponent<Engine::Animator>();
    view.charAnimator = view.character->AddComponent<Engine::Animator>();
    for (Engine::Animator* animator : {view.animator, view.charAnimator})
        for (const char* trigger : {"Start", "End", "Push", "Fail"})
            animator->AddParameter(trigger, Engine::AnimatorParameterType::Trigger);
    view.animator->AddParameter("Duration", Engine::AnimatorParameterType::Float);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Engine::Transform*>& bones = side < 0.0f ? view.leftBones : view.rightBones;
        Engine::Transform* joint = &view.character->transform();
        for (const char* name : {"Shoulder", "Elbow", "Hand"}) {
            // Each joint hangs on the one before, so turning the shoulder carries the elbow, the
            // hand and the plates' root along.
            joint = &Engine::GameObject::Create(name, joint)->transform();
            joint->SetLocalPosition({0.25f * side, 0.0f, 0.0f});
            bones.push_back(joint);
        }
        Engine::Transform& root = Engine::GameObject::Create("Dumbbell", joint)->transform();
        (side < 0.0f ? view.leftDumbbellRoot : view.rightDumbbellRoot) = &root;
    }
    view.SetActive(false);
    return view;
}

void TrainingView::AnimateAngle(float duration) {
    Engine::Forget(SwingBones(Engine::Handle<TrainingView>(this), duration));
}

}  // namespace Orvane::Features::Training
