#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class ParticleSystem;
}

namespace Orvane::Features::Views {

// Sizes a spray weapon's effect to the weapon: its particles fan out over the spray's angle, thicker for
// wider angles, and live a little longer for a longer reach.
class SprayVisualSize final : public Engine::Component {
public:
    std::vector<Engine::ParticleSystem*> emissionParticles;

    // Particles per second for a cone of `angle` degrees (half the spray's width).
    static int32_t GetRateByAngle(float angle);
    void UpdateScale(float angle, float splash);
};

}  // namespace Orvane::Features::Views
