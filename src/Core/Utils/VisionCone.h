#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class Material;
}

namespace Orvane::Core {

// Draws a character's view as a fan of rays around its forward direction, each cut short where an
// obstacle on `visionObstructingLayer` stands. Needs a mesh filter and a mesh renderer on its object.
class VisionCone final : public Engine::Component {
public:
    Engine::Material* visionConeMaterial = nullptr;
    float visionRange = 0.0f;
    // Degrees as set; radians once started.
    float visionAngle = 0.0f;
    Engine::LayerMask visionObstructingLayer;
    // Rays across the cone; fewer than 2 span no cone, and the mesh stays empty.
    int32_t visionConeResolution = 120;
    Engine::Mesh* visionConeMesh = nullptr;
    Engine::MeshFilter* meshFilter = nullptr;

    // Casts the rays and rebuilds the mesh; every frame does it.
    void Rebuild();

protected:
    void Start() override;
    void Update() override { Rebuild(); }

private:
    std::unique_ptr<Engine::Mesh> mesh_;
    std::vector<Engine::Vector3> vertices_;
    std::vector<int32_t> triangles_;
};

}  // namespace Orvane::Core
