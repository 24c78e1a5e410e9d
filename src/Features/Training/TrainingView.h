#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Training {

// One weight plate on the gym's barbell. Reclaimed plates wait out of sight for the next weight.
class WeightView final : public Engine::Component {
public:
    static constexpr Engine::Vector3 ReclaimedPosition{0.0f, 4444.0f, 0.0f};

    Engine::Transform& Transform();
    void OnGet() {}
    void OnReclaim();
};

// The gym's figure: a character lifting a barbell built from plate pairs, bent by the weight. The gym's
// exercise drives it.
class TrainingView final : public Engine::Component {
public:
    static constexpr float BIG_WEIGHT = 25.0f;
    static constexpr float MEDIUM_WEIGHT = 10.0f;
    static constexpr float SMALL_WEIGHT = 5.0f;
    static constexpr float XS_WEIGHT = 2.5f;
    static constexpr float BIG_WEIGHT_SIZE = 1.0f;
    static constexpr float MEDIUM_WEIGHT_SIZE = 0.8f;
    static constexpr float SMALL_WEIGHT_SIZE = 0.6f;
    static constexpr float XS_WEIGHT_SIZE = 0.4f;
    static constexpr float BIG_WIDTH = 0.12f;
    static constexpr float MEDIUM_WIDTH = 0.1f;
    static constexpr float SMALL_WIDTH = 0.08f;
    static constexpr float XS_WIDTH = 0.06f;
    static constexpr float MIN_ANGLE = 0.0f;
    static constexpr float MAX_ANGLE = 2.5f;
    static constexpr float MAX_WEIGHT = 220.0f;
    // The bare bar.
    static constexpr float BAR_WEIGHT = 20.0f;
    static constexpr Engine::Color GlowOn{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color GlowOff{0.0f, 0.0f, 0.0f, 1.0f};

    struct PlatePairs {
        int32_t big = 0;
        int32_t medium = 0;
        int32_t small = 0;
        int32_t extraSmall = 0;

        bool operator==(const PlatePairs&) const = default;
    };

    // How many whole pairs of `dumbbellWeight` fit in `weight`, which loses them.
    static int32_t CalcDumbbellsAmount(float& weight, float dumbbellWeight);
    // The pairs on the bar, largest first; a rest below an extra-small pair shows no plate.
    static PlatePairs PlatesFor(float weight);
    // The bend of the lift: MIN_ANGLE with the bare bar, MAX_ANGLE from MAX_WEIGHT above it.
    static float LiftAngle(float weight);

    Engine::GameObject* character = nullptr;
    // The barbell's and the figure's animators: "Start", "End", "Push", "Fail" and the barbell's
    // "Duration" of a lift.
    Engine::Animator* animator = nullptr;
    Engine::Animator* charAnimator = nullptr;
    Engine::Transform* leftDumbbellRoot = nullptr;
    Engine::Transform* rightDumbbellRoot = nullptr;
    std::vector<Engine::Transform*> leftBones;
    std::vector<Engine::Transform*> rightBones;
    // The outline colour of the figure's material.
    Engine::Color outlineColor = GlowOff;

    Engine::Vector3 displacement{0.0f, 0.0f, 0.0f};
    std::vector<WeightView*> views;
    float angle = 0.0f;

    void SetGlow(bool on) { outlineColor = on ? GlowOn : GlowOff; }
    void SetActive(bool on);
    // The plates of `weight` on both sides, and the bend.
    void SetWeight(float weight);
    // Runs on its own, frame by frame, for `duration` seconds: the bend swings towards twice its angle and
    // back. A later call does not stop an earlier one.
    void AnimateAngle(float duration);
    void SetAngles(float weight);
    static void SetAngle(float angle, float coef, const std::vector<Engine::Transform*>& bones);
    void ReclaimWeights();
    void SpawnWeights(int32_t num, float size, float width);
    void SpawnWeight(Engine::Transform& root, float size);

private:
    // Plates reclaimed, ready for the next weight; children of the roots, so they go with the figure.
    std::vector<WeightView*> pool_;
};

// The figure under `parent`: a hidden character with a bone chain on each side ending in the plates'
// root; shown only while a gym exercise runs.
TrainingView& BuildTrainingFigure(Engine::Transform& parent);

}  // namespace Orvane::Features::Training
