/*
 * Spreads the action bars apart by moving their targetPosition a little each frame. OnAwake
 * fetches the bin that BuildingActionBar fills and empties, and OnUpdate hands the frame time to
 * Separate, which sums a push from close neighbours and a pull to the anchor. ReadData replaces
 * only the tuning values the node names.
 */
#include "Features/Buildings/BuildingActionBarSubsystem.h"

#include <glm/geometric.hpp>

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Buildings/BuildingActionBar.h"

namespace Orvane::Features::Buildings {

namespace {
// A pair this close has no direction to push along.
constexpr float Coincident = 1e-5f;
// How near its anchor a bar with no other bar about rests.
constexpr float AloneDistance = 0.2f;
}  // namespace

void BuildingActionBarSubsystem::ReadData(const Engine::AssetNode& node) {
    repelForce = node.OptionalFloat("repelForce").value_or(repelForce);
    attractForce = node.OptionalFloat("attractForce").value_or(attractForce);
    minDistance = node.OptionalFloat("minDistance").value_or(minDistance);
    optimalDistance = node.OptionalFloat("optimalDistance").value_or(optimalDistance);
    damping = node.OptionalFloat("damping").value_or(damping);
    // The comparison is negated so that NaN, which fails >= as well, is refused along with
    // negative numbers.
    for (const char* field : {"repelForce", "attractForce", "minDistance", "optimalDistance", "damping"})
        if (node.Has(field) && !(node.Float(field) >= 0.0f))
            node.Field(field).Fail("must not be negative");
}

void BuildingActionBarSubsystem::OnAwake(Core::GameContext& context) {
    bin = &context.GetBin<BuildingActionBar*>();
}

void BuildingActionBarSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Separate(vars.dt);
}

void BuildingActionBarSubsystem::Separate(float dt) {
    if (bin == nullptr)
        return;
    // Points are updated in place, so a later bar is measured against the already moved points of
    // earlier ones.
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        BuildingActionBar* bar = bin->elems.data[i];
        const Engine::Vector3 p = bar->targetPosition;
        const Engine::Vector3 anchor = bar->OriginalPosition();
        Engine::Vector3 force(0.0f);
        bool others = false;
        for (int32_t j = 0; j < bin->elems.length; ++j) {
            if (j == i)
                continue;
            others = true;
            const Engine::Vector3 d = p - bin->elems.data[j]->targetPosition;
            const float dist = glm::length(d);
            // Dividing by dist twice gives a unit direction and then a strength of repelForce /
            // dist: with repelForce 5, a gap of 0.5 pushes with 10 and a gap of 0.8 with 6.25.
            if (dist < minDistance && dist > Coincident)
                force += d / dist / dist * repelForce;
        }
        const Engine::Vector3 toAnchor = anchor - p;
        const float dist = glm::length(toAnchor);
        const float threshold = others ? optimalDistance : AloneDistance;
        // Inside the threshold there is no pull, which lets the bar rest instead of jittering
        // about its anchor.
        if (dist > threshold && dist > Coincident)
            force += toAnchor / dist * attractForce;
        // With force 10, dt 0.02 and damping 0.5 the bar moves 0.1 units.
        bar->targetPosition = p + force * (dt * damping);
    }
}

}  // namespace Orvane::Features::Buildings
