/*
 * Turns running shakes into position offsets on the camera rig. RunShakes walks two bins in
 * parallel, one with the shake assets and one with their states, and lets each asset compute an
 * offset and advance its state. What changes during a run is kept in the state, because runs of
 * one asset share its fields.
 */
#include "Features/Camera/CameraShakes.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Math/Perlin.h"
#include "Engine/Random.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Camera {

void PerlinShake::Initialize() {
    seeds.assign(frequencies.size(), Engine::Vector2{0.0f});
    // Starts from zero so that a repeated call does not add up. Only amplitudes that have a
    // frequency count: amplitudes 1 and 3 give a norm of 4 and layer weights of 0.25 and 0.75 at
    // full strength.
    norm = 0.0f;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        seeds[i] = Engine::Random::Global().insideUnitCircle() * 20.0f;
        if (i < amplitudes.size())
            norm += amplitudes[i];
    }
}

void PerlinShake::Process(Engine::Vector3& position, CameraShakeData& data, float dt) {
    position = Engine::Vector3{0.0f};
    // A zero duration reads as a shake at its end, and zero total amplitude as no shake, rather than
    // dividing by zero and sending the rig to NaN.
    const float life = duration > 0.0f ? 1.0f - data.remainingTime / duration : 1.0f;
    // With a duration of 2 and 0.5 remaining, life is 0.75.
    const float strength = curve(life);
    // Layers without a seed (never initialised) or a frequency add nothing.
    const std::size_t layers =
        norm > 0.0f ? std::min({amplitudes.size(), frequencies.size(), seeds.size()}) : std::size_t{0};
    for (std::size_t i = 0; i < layers; ++i) {
        const float weight = amplitudes[i] * strength / norm;
        const float p = frequencies[i] * data.remainingTime;
        const Engine::Vector2 seed = seeds[i];
        // Moving the sample along x, along y and along both gives the three axes different paths
        // through the noise.
        position += weight * Engine::Vector3{Engine::PerlinNoise(seed.x + p, seed.y) - 0.5f,
                                             Engine::PerlinNoise(seed.x, seed.y + p) - 0.5f,
                                             Engine::PerlinNoise(seed.x + p, seed.y + p) - 0.5f};
    }
    data.remainingTime -= dt;
}

void SimpleShake::Process(Engine::Vector3& position, CameraShakeData& data, float dt) {
    data.shakeAmount = data.shakeAmount > 0.0f ? data.shakeAmount - dt * decreaseFactor : 0.0f;
    position = Engine::Random::Global().insideUnitSphere() * data.shakeAmount;
    // The factor shortens the run as well: a duration of 1 with a factor of 2 ends after half a
    // second.
    data.remainingTime -= dt * decreaseFactor;
}

CameraShakeData StartState(const BaseCameraShake& shake) {
    return {shake.duration, shake.shakeAmount};
}

void RunShakes(Core::Bin<CameraCore*>& cameras, Core::Bin<BaseCameraShake*>& active,
               Core::Bin<CameraShakeData>& states, float dt) {
    for (int32_t c = 0; c < cameras.elems.length; ++c) {
        Engine::Transform& tr = *cameras.elems.data[c]->tr;
        // Runs backwards so that removing entry k leaves the indices still to visit valid. Both
        // bins lose the same index, which keeps each shake beside its own state.
        for (int32_t k = active.elems.length - 1; k >= 0; --k) {
            Engine::Vector3 offset{0.0f};
            active.elems.data[k]->Process(offset, states.elems.data[k], dt);
            tr.SetPosition(tr.position() + offset);
            if (states.elems.data[k].remainingTime <= 0.0f) {
                RemoveAt(active, k);
                RemoveAt(states, k);
            }
        }
    }
}

}  // namespace Orvane::Camera
