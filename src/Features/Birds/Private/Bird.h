#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Features/Location/CommonProxiesData.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Birds {

// A flock's designer numbers, as the city places it.
using BirdSettings = Location::BirdSettings;

// Where a curved flight goes: a Catmull-Rom curve through its points (each end held), walked at an even
// speed along a polyline of `resolution` samples a segment.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(const std::vector<Engine::Vector3>& points, int32_t resolution);

    // The point at a share t (0 to 1) of the path's length.
    Engine::Vector3 At(float t) const;

private:
    std::vector<Engine::Vector3> samples_;
    std::vector<float> lengths_;  // from the start to each sample
};

// A bird of a flock. It flies off along a curve away from the player and hides at the end, and flies back
// to its perch when the flock returns.
class Bird final : public Engine::Component {
public:
    inline static const int32_t IsFlyingHash = Engine::Animator::StringToId("is_flying");
    // A flight's curve: the share of the path ahead the bird faces, and the samples a segment.
    static constexpr float LookAhead = 0.1f;
    static constexpr int32_t PathResolution = 10;
    // How high over its perch a flight away ends, and how long the bird takes to settle on it.
    static constexpr float FlightHeight = 10.0f;
    static constexpr float SettleDuration = 0.3f;

    BirdSettings settings;
    // Where the player stood when the flock took off.
    Engine::Vector3 triggerPosition{0.0f};
    Engine::Vector3 initialPosition{0.0f};
    Engine::Quaternion initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The middle of the last flight away, which the flight back passes again.
    Engine::Vector3 middlePosition{0.0f};
    std::array<Engine::Vector3, 2> path{};
    Engine::Handle<Engine::Animator> animator;
    // The look's wings, which beat while the bird flies.
    std::array<Engine::Transform*, 2> wings{};

    // Takes the bird's place as its perch and shows it there, resting.
    void Init(const BirdSettings& flock);
    // Flies off away from `trigger`, and hides at the end.
    void StartMovement(const BirdSettings& flock, const Engine::Vector3& trigger);
    // Flies back to the perch through the last flight's middle, and settles.
    void Reset();
    bool IsFlying() const;

protected:
    void Update() override;

private:
    void SetFlying(bool flying);
    // Flies the path from where the bird is, then calls `done`.
    void Fly(std::function<void()> done);
};

// A bird's look: a small body with wings and a beak, and an animator with "is_flying". It is built hidden;
// its flock shows it.
void BuildBird(Engine::GameObject& object);

}  // namespace Orvane::Features::Birds
