/*
 * Builds the cone mesh anew from raycasts on each Rebuild. Start must come first: it creates the
 * mesh and turns the angle into radians, and until then Rebuild does nothing. The rays are cast in
 * world space, while the vertices are written in the object's own axes with z forward.
 */
#include "Core/Utils/VisionCone.h"

#include <cmath>
#include <numbers>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Core {

void VisionCone::Start() {
    if (auto* renderer = gameObject().GetComponent<Engine::MeshRenderer>())
        renderer->material = visionConeMaterial;
    meshFilter = gameObject().GetComponent<Engine::MeshFilter>();
    mesh_ = std::make_unique<Engine::Mesh>();
    visionConeMesh = mesh_.get();
    // Converted in place, so this may run just once per angle set.
    visionAngle = visionAngle * std::numbers::pi_v<float> / 180.0f;
}

void VisionCone::Rebuild() {
    if (visionConeMesh == nullptr)
        return;
    const int32_t n = visionConeResolution;
    vertices_.clear();
    triangles_.clear();
    if (n >= 2) {
        const Engine::Transform& placement = transform();
        const Engine::Vector3 origin = placement.position();
        const Engine::Vector3 forward = placement.forward();
        const Engine::Vector3 right = placement.right();
        // n rays have n - 1 gaps between them, which puts the first and last ray on the cone's
        // edges; n = 1 would divide by zero.
        const float step = visionAngle / static_cast<float>(n - 1);
        float angle = -visionAngle / 2.0f;
        vertices_.emplace_back(0.0f);
        for (int32_t i = 0; i < n; ++i, angle += step) {
            const float sine = std::sin(angle);
            const float cosine = std::cos(angle);
            Engine::RaycastHit hit;
            const float reach = Engine::Physics::Raycast(origin, forward * cosine + right * sine, hit,
                                                         visionRange, visionObstructingLayer)
                                    ? hit.distance
                                    : visionRange;
            vertices_.emplace_back(Engine::Vector3(sine, 0.0f, cosine) * reach);
        }
        // Vertex 0 is the apex and ray i is vertex i + 1, so 3 rays give the triangles (0, 1, 2)
        // and (0, 2, 3).
        for (int32_t k = 1; k < n; ++k) {
            triangles_.push_back(0);
            triangles_.push_back(k);
            triangles_.push_back(k + 1);
        }
    }
    visionConeMesh->Clear();
    visionConeMesh->SetVertices(vertices_);
    visionConeMesh->SetTriangles(triangles_);
    if (meshFilter != nullptr)
        meshFilter->mesh = visionConeMesh;
}

}  // namespace Orvane::Core
