#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

// Where new particles are born.
enum class ParticleSystemShapeType : uint8_t {
    Sphere,
    Hemisphere,
    Cone,
    Box,
    Mesh,
    MeshRenderer,
    SkinnedMeshRenderer
};

enum class ParticleSystemStopBehavior : uint8_t {
    StopEmitting,          // those alive live their lifetime out
    StopEmittingAndClear,  // and they are gone at once
};

// A particle effect as a timed record, headless: it emits for `duration` seconds of scaled game time
// from Play (until Stop when it loops), and its last particles live `startLifetime` times
// `startLifetimeMultiplier` seconds longer. So a pooled effect can go back to its pool once it is no
// longer playing. The window draws the particles from this.
class ParticleSystem final : public Component {
public:
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;  // degrees: the half-angle of a cone
        float radius = 1.0f;
        // The renderer of the SkinnedMeshRenderer shape; reads as null once it is gone.
        Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;  // particles per second, constant
    };

    ShapeModule shape;
    EmissionModule emission;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float duration = 5.0f;  // seconds of emission of one play
    bool loop = true;
    float startLifetime = 5.0f;  // seconds a particle lives
    float startLifetimeMultiplier = 1.0f;
    float startSpeed = 5.0f;  // units per second
    float startSize = 1.0f;
    // Plays whenever the component becomes enabled and its object active.
    bool playOnAwake = true;

    // Starts emitting from the beginning; a system that emits already goes on as it is.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Emitting, or particles still alive.
    bool isPlaying() const;
    bool IsAlive() const { return isPlaying(); }
    bool isEmitting() const;
    // Seconds since the last Play.
    float time() const;
    // Particles alive now at the constant rate: those born less than a lifetime ago while it emitted.
    int32_t particleCount() const;
    // One particle alive now: the how-manieth of its play it was born, and its age in seconds.
    struct Particle {
        int64_t index = 0;
        float age = 0.0f;
    };
    // The newest particles alive, newest first, as many as `out` holds; gives how many it wrote.
    int32_t GetParticles(std::span<Particle> out) const;

    // The current game's enabled particle systems, in the order they were enabled.
    static const std::vector<ParticleSystem*>& Enabled();
    // The seconds a particle lives, its multiplier applied (never less than 0).
    float Lifetime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first and the last birth index of the particles alive now; false when none is.
    bool AliveBirths(double& first, double& last) const;

    // Scaled game time of the last Play and of the end of its emission (infinite while a loop plays);
    // the last particles die a lifetime after that, read when asked, so a lifetime changed while it
    // plays counts.
    double playedAt_ = 0.0;
    double emitsUntil_ = 0.0;
    bool played_ = false;  // since the last Play, until cleared
};

}  // namespace Orvane::Engine
