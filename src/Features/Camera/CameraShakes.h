#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Features/Camera/CameraCore.h"

namespace Orvane::Camera {

// The state of one running shake.
struct CameraShakeData {
    float remainingTime = 0.0f;
    float shakeAmount = 0.0f;
};

// A designer shake asset; the same asset may run several times at once, each with its own state.
class BaseCameraShake {
public:
    virtual ~BaseCameraShake() = default;
    std::string name;
    float duration = 0.0f;
    float shakeAmount = 0.1f;

    const std::string& Key() const { return name; }
    virtual void Initialize() {}
    // Writes this frame's offset into `position` and advances `data`; `dt` is the frame time.
    virtual void Process(Engine::Vector3& position, CameraShakeData& data, float dt) = 0;
};

// Layers of smooth noise, weighted by a strength curve over the shake's life.
class PerlinShake final : public BaseCameraShake {
public:
    std::vector<float> frequencies;
    std::vector<float> amplitudes;
    std::vector<Engine::Vector2> seeds;
    float norm = 0.0f;
    std::function<float(float)> curve = [](float) { return 1.0f; };

    void Initialize() override;
    void Process(Engine::Vector3& position, CameraShakeData& data, float dt) override;
};

// Uniform jitter whose amount falls off by `decreaseFactor` per second.
class SimpleShake final : public BaseCameraShake {
public:
    float decreaseFactor = 1.0f;

    void Process(Engine::Vector3& position, CameraShakeData& data, float dt) override;
};

// The state record a shake starts with.
CameraShakeData StartState(const BaseCameraShake& shake);

// One frame of shaking, after the follow: every running shake adds its offset to every camera, newest
// first; a shake whose time is up leaves both bins after its last offset was applied.
void RunShakes(Core::Bin<CameraCore*>& cameras, Core::Bin<BaseCameraShake*>& active,
               Core::Bin<CameraShakeData>& states, float dt);

}  // namespace Orvane::Camera
