/*
 * Holds mesh geometry that is checked as it is set, and keeps the mesh renderers listed while they
 * are enabled. Vertices must be set before triangles, because the indices are checked against the
 * vertices present at that moment.
 */
#include "Engine/Rendering/Mesh.h"

#include <stdexcept>
#include <string>

#include "Engine/Scene/EnabledComponents.h"

namespace Orvane::Engine {

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
}

void Mesh::SetTriangles(std::span<const int32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("A triangle list needs three indices per triangle, not " +
                                    std::to_string(triangles.size()));
    // The whole list is checked before anything is assigned, so a throw leaves the previous
    // triangles in place. With 4 vertices, indices 0 to 3 pass.
    for (const int32_t index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
            throw std::invalid_argument("The triangle index " + std::to_string(index) +
                                        " names no vertex of " + std::to_string(vertices_.size()));
    triangles_.assign(triangles.begin(), triangles.end());
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return EnabledComponents<MeshRenderer>::Current();
}

void MeshRenderer::OnEnable() {
    EnabledComponents<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    EnabledComponents<MeshRenderer>::Remove(this);
}

}  // namespace Orvane::Engine
