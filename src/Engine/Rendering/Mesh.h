#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class Material;

// Geometry as a record: points in the object's own space and a triangle list of indices into them.
class Mesh {
public:
    void Clear();
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    void SetVertices(std::span<const Vector3> vertices);
    // Throws std::invalid_argument when the count is no multiple of 3 or an index names no vertex.
    void SetTriangles(std::span<const int32_t> triangles);

private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
};

// Which mesh its object shows; the mesh belongs to whoever made it.
class MeshFilter final : public Component {
public:
    Mesh* mesh = nullptr;
};

// The material its object's mesh is drawn with; the material belongs to whoever made it. The window
// draws the mesh of the object's filter in the material's "_Color" (white without one).
class MeshRenderer final : public Component {
public:
    static constexpr const char* ColorProperty = "_Color";

    Material* material = nullptr;

    // The current game's enabled mesh renderers, in the order they were enabled.
    static const std::vector<MeshRenderer*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Engine
