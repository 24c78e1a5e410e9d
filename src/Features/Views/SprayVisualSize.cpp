/*
 * Writes a spray's cone angle, emission rate and lifetime into its particle systems, skipping null
 * entries.
 */
#include "Features/Views/SprayVisualSize.h"

#include <algorithm>

#include "Engine/Rendering/ParticleSystem.h"

namespace Orvane::Features::Views {

int32_t SprayVisualSize::GetRateByAngle(float angle) {
    if (angle <= 90.0f)
        return 16;
    if (angle <= 120.0f)
        return 28;
    return 48;
}

void SprayVisualSize::UpdateScale(float angle, float splash) {
    const auto rate = static_cast<float>(GetRateByAngle(angle));
    // Splash only matters between 10 and 12: 8 gives 1, 11 gives 1.1 and 20 stays at 1.2.
    const float lifetime = std::clamp(splash / 10.0f, 1.0f, 1.2f);
    for (Engine::ParticleSystem* particles : emissionParticles) {
        if (particles == nullptr)
            continue;
        particles->shape.angle = angle;
        particles->emission.rateOverTime = rate;
        particles->startLifetimeMultiplier = lifetime;
    }
}

}  // namespace Orvane::Features::Views
