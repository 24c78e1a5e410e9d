/*
 * Flies a bird from its perch away from the player along a smooth curve, hides it at the far end
 * and later brings it back. Init has to come first: it records where the bird stands as the perch,
 * and the later flights are laid out from that. StartMovement and Reset each fill the path and
 * call Fly, which draws a curve from the bird's present position and moves the bird along it by a
 * tween. The animator's flag records whether the bird flies, and Update beats the wings while it
 * is set.
 */
#include "Features/Birds/Private/Bird.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "Core/Utils/Easings.h"
#include "Engine/Random.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/Tweens/Tween.h"

namespace Orvane::Features::Birds {

namespace {

using Engine::Vector3;

constexpr Vector3 Up{0.0f, 1.0f, 0.0f};

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it. The slope at p1 is half of
// p2 - p0, so neighbouring segments join without a kink.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Along `direction` with the world up as up; unturned for a direction too short to have one.
Engine::Quaternion Facing(const Vector3& direction) {
    const float length = glm::length(direction);
    // Guards the division below, which would otherwise give a rotation of NaNs.
    if (length <= 1e-5f)
        return {1.0f, 0.0f, 0.0f, 0.0f};
    const Vector3 forward = direction / length;
    // Straight up or down there is no heading to keep: the bird tips over its x axis.
    if (glm::length(glm::cross(Up, forward)) <= 1e-6f)
        return glm::angleAxis(glm::radians(forward.y > 0.0f ? -90.0f : 90.0f), Vector3(1.0f, 0.0f, 0.0f));
    return glm::quatLookAtLH(forward, Up);
}

Vector3 NormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3(0.0f) : v / length;
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& points, int32_t resolution) {
    // Without points there are no samples, and At answers the origin.
    if (points.empty())
        return;
    samples_.push_back(points.front());
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The first and last segments lack an outer neighbour, so their own end point stands in
        // for it.
        const Vector3& p0 = points[i > 0 ? i - 1 : 0];
        const Vector3& p3 = points[std::min(i + 2, last)];
        // Steps start at 1 because the sample for 0 is already there as the end of the segment
        // before. Three points at resolution 10 give 1 + 2 * 10 = 21 samples.
        for (int32_t step = 1; step <= resolution; ++step)
            samples_.push_back(CatmullRom(p0, points[i], points[i + 1], p3,
                                          static_cast<float>(step) / static_cast<float>(resolution)));
    }
    lengths_.reserve(samples_.size());
    float length = 0.0f;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0)
            length += glm::distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(length);
    }
}

Vector3 CatmullRomPath::At(float t) const {
    if (samples_.empty())
        return Vector3(0.0f);
    // Measuring by length rather than by curve parameter keeps the speed even where samples lie
    // unevenly. With lengths 0, 2, 6 and t = 0.5 the target is 3, which falls between samples 1
    // and 2, a quarter of the way along.
    const float target = std::clamp(t, 0.0f, 1.0f) * lengths_.back();
    const auto after = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // Also the way out for a path of no length, and it keeps i - 1 below from going under zero.
    if (after == lengths_.begin())
        return samples_.front();
    if (after == lengths_.end())
        return samples_.back();
    const size_t i = static_cast<size_t>(after - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0.0f ? (target - lengths_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

void Bird::Init(const BirdSettings& flock) {
    settings = flock;
    path = {};
    initialPosition = transform().position();
    initialRotation = transform().rotation();
    // Gives a flight back a valid middle even if the bird has not flown away yet.
    middlePosition = initialPosition;
    gameObject().SetActive(true);
    SetFlying(false);
}

void Bird::StartMovement(const BirdSettings& flock, const Vector3& trigger) {
    settings = flock;
    triggerPosition = trigger;
    // A flight back may still be running; left alive, its tween would move the bird against the
    // new one.
    Engine::Tweens::Kill(gameObject());
    transform().SetRotation(initialRotation);
    SetFlying(false);
    gameObject().SetActive(true);

    const Vector3 dir = NormalizedOrZero(trigger - initialPosition);
    const float turn = static_cast<float>(Engine::Random::Global().Range(-30, 30));
    // Only the ground part of the direction counts, and it isn't stretched back to length 1, so a
    // trigger well above or below the perch gives a shorter flight. One straight above or below
    // leaves just the climb.
    const Vector3 flee = Engine::QuaternionFromEuler({0.0f, turn, 0.0f}) * Vector3(-dir.x, 0.0f, -dir.z);
    // Neighbouring birds set off in frames of either parity, so they curve to either side.
    const float side = Engine::Time::frameCount() % 2 != 0 ? 1.0f : -1.0f;
    const float distance = Engine::Random::Global().Range(settings.minDistance, settings.maxDistance);
    const Vector3 end = initialPosition + flee * distance + Up * FlightHeight;
    const Vector3 across = NormalizedOrZero(glm::cross(flee, Up));
    const float lateral = Engine::Random::Global().Range(0.1f, 0.4f);
    // The middle lies 0.3 of the way out, pushed sideways by a tenth to four tenths of the
    // distance. From a perch at the origin with flee (0, 0, 1), distance 20, lateral 0.25 and side
    // 1, the end is (0, 10, 20) and the middle (-5, 3, 6).
    middlePosition = initialPosition + 0.3f * (end - initialPosition) + side * distance * lateral * across;
    // Has to be set before Fly, which reads both points.
    path = {middlePosition, end};
    Fly([this] { gameObject().SetActive(false); });
    SetFlying(true);
}

void Bird::Reset() {
    Engine::Tweens::Kill(gameObject());
    gameObject().SetActive(true);
    SetFlying(true);
    // Starts from wherever the bird is, be it hidden at the far end or still on its way out.
    path = {middlePosition, initialPosition};
    Fly([this] {
        // Taken when the flight ends, so the turn to the resting rotation starts from the heading
        // the bird landed with. The flying flag drops only after that turn, so the wings beat
        // until the bird has settled.
        const Engine::Quaternion from = transform().rotation();
        Engine::Tweens::Float(
            0.0f, 1.0f, SettleDuration,
            [this, from](float t) { transform().SetRotation(glm::slerp(from, initialRotation, t)); },
            &gameObject())
            .SetEase(&Core::Easings::InOutQuad)
            .OnComplete([this] { SetFlying(false); });
    });
}

bool Bird::IsFlying() const {
    const Engine::Animator* body = animator.Get();
    return body != nullptr && body->GetBool(IsFlyingHash);
}

void Bird::SetFlying(bool flying) {
    if (Engine::Animator* body = animator.Get())
        body->SetBool(IsFlyingHash, flying);
    // Update stops touching the wings once the flag is down, so they are levelled here or they
    // would freeze in mid-beat.
    if (!flying)
        for (Engine::Transform* wing : wings)
            if (wing != nullptr)
                wing->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
}

void Bird::Update() {
    if (!IsFlying())
        return;
    // Four beats a second, 35 degrees up and down about the body's length.
    const float beat = 35.0f * std::sin(static_cast<float>(Engine::Time::time()) * 8.0f * 3.14159265f);
    // The wings point opposite ways, so they need opposite angles to rise together: at a beat of
    // 35 the left turns by -35 and the right by 35, and both tips go up.
    for (size_t i = 0; i < wings.size(); ++i)
        if (wings[i] != nullptr)
            wings[i]->SetLocalEulerAngles({0.0f, 0.0f, i == 0 ? -beat : beat});
}

void Bird::Fly(std::function<void()> done) {
    const CatmullRomPath curve({transform().position(), path[0], path[1]}, PathResolution);
    const float duration = Engine::Random::Global().Range(settings.duration.x, settings.duration.y);
    // The curve is captured by value because the tween outlives this call, so later changes to the
    // path don't bend a flight under way. Tying the tween to the game object is what lets Kill
    // stop it.
    Engine::Tweens::Float(
        0.0f, 1.0f, duration,
        [this, curve](float t) {
            const Vector3 at = curve.At(t);
            // At clamps its share to 1, so the point ahead closes in on the bird over the last
            // tenth and meets it at the end. There the bird keeps its last heading.
            const Vector3 ahead = curve.At(t + LookAhead) - at;
            if (glm::length(ahead) > 1e-4f)
                transform().SetPositionAndRotation(at, Facing(ahead));
            else
                transform().SetPosition(at);
        },
        &gameObject())
        .OnComplete(std::move(done));
}

void BuildBird(Engine::GameObject& object) {
    using Shape = Engine::ShapeRenderer::Shape;
    // Sparrows: brown, with darker wings and a yellow beak, large enough to see from the camera's height.
    constexpr Engine::Color Feathers{0.68f, 0.42f, 0.2f, 1.0f};
    constexpr Engine::Color Wings{0.45f, 0.27f, 0.13f, 1.0f};
    constexpr Engine::Color Beak{0.95f, 0.75f, 0.15f, 1.0f};
    Engine::ShapeRenderer::CreatePart(object, "Body", Shape::Sphere, {0.0f, 0.25f, 0.0f}, Vector3(0.5f),
                                      Feathers);
    Engine::ShapeRenderer::CreatePart(object, "Head", Shape::Sphere, {0.0f, 0.45f, 0.28f}, Vector3(0.28f),
                                      Feathers);
    Engine::ShapeRenderer::CreatePart(object, "Beak", Shape::Box, {0.0f, 0.44f, 0.45f}, {0.08f, 0.08f, 0.14f},
                                      Beak);
    // Each wing turns about its shoulder: a joint at the body's side holds the wing's box off its centre.
    std::array<Engine::Transform*, 2> wings{};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        Engine::GameObject* shoulder =
            Engine::GameObject::Create(side == 0 ? "WingLeft" : "WingRight", &object.transform());
        shoulder->transform().SetLocalPosition({0.13f * x, 0.3f, 0.0f});
        // The box is 0.5 wide and centred 0.25 out, so its inner edge sits on the joint.
        Engine::ShapeRenderer::CreatePart(*shoulder, "Feathers", Shape::Box, {0.25f * x, 0.0f, 0.0f},
                                          {0.5f, 0.05f, 0.28f}, Wings);
        // Index 0 has to be the left wing, as Update picks the sign of the beat by index.
        wings[static_cast<size_t>(side)] = &shoulder->transform();
    }
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->AddParameter("is_flying", Engine::AnimatorParameterType::Bool);
    Bird* bird = object.AddComponent<Bird>();
    bird->animator = animator;
    bird->wings = wings;
    object.SetActive(false);
}

}  // namespace Orvane::Features::Birds
