/*
 * Turns particle systems and meshes into two-dimensional draw items for one camera. Both entry
 * points follow the same path: an object's points are placed by its position and rotation,
 * projected with WorldToScreenPoint, flipped to a Y that runs down, and appended to the caller's
 * DrawList. Particles become one rectangle each, with a direction worked out afresh every frame
 * from the particle's index and its system's instance ID, so no state is kept here. Meshes add
 * their corners to the list's shared vertex and index arrays, and one item per renderer refers to
 * its run of indices.
 */
#include "Engine/Presentation/EffectDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Engine/Camera/Camera.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine::Presentation {

namespace {
constexpr float kPi = 3.14159265f;
// Enough to read as a spray, few enough to cost nothing.
constexpr std::size_t kMostParticles = 16;
constexpr float kSmallestPixels = 2.0f;
constexpr float kLargestPixels = 40.0f;

// Two numbers in [0, 1) that stay the same for one particle from frame to frame.
std::array<float, 2> Scatter(int64_t index, int32_t seed) {
    // The multiplication binds before the exclusive or, so neighbouring indices are spread over
    // all 64 bits before the seed is mixed in. The seed sets systems apart that share the same
    // indices.
    uint64_t x = static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(seed);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    // 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding up to
    // it. The two numbers take separate bits, 0 to 23 and 24 to 47.
    const auto unit = [](uint64_t bits) { return static_cast<float>(bits & 0xFFFFFFu) / 16777216.0f; };
    return {unit(x), unit(x >> 24)};
}

// Where a particle flies, in the system's own space: inside the cone's angle about forward, or anywhere
// for the round shapes (the upper half for a hemisphere).
Vector3 Direction(const ParticleSystem& system, int64_t index) {
    const auto [u, v] = Scatter(index, system.GetInstanceID());
    const float azimuth = 2.0f * kPi * v;
    float polar = 0.0f;
    switch (system.shape.shapeType) {
        case ParticleSystemShapeType::Cone:
            // For an angle of 30 degrees and u of 0.5 the particle leaves 15 degrees off forward.
            polar = std::clamp(system.shape.angle, 0.0f, 90.0f) * kPi / 180.0f * u;
            break;
        case ParticleSystemShapeType::Hemisphere:
            polar = std::acos(1.0f - u);
            break;
        default:
            // Taking the arc cosine of an even spread covers the sphere evenly; using u as the
            // angle itself would crowd the poles. A u of 0.5 gives 90 degrees, straight out to the
            // side.
            polar = std::acos(1.0f - 2.0f * u);
            break;
    }
    return {std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar)};
}
}  // namespace

void DrawEffects(const Camera& camera, DrawList& out) {
    const float height = static_cast<float>(camera.pixelHeight());
    const Vector3 cameraUp = camera.transform().up();
    std::array<ParticleSystem::Particle, kMostParticles> particles;
    for (const ParticleSystem* system : ParticleSystem::Enabled()) {
        if (!system->gameObject().activeInHierarchy() || system->startColor.a <= 0.0f)
            continue;
        const int32_t count = system->GetParticles(particles);
        if (count == 0)
            continue;
        const Transform& tr = system->transform();
        const Vector3 origin = tr.position();
        const Quaternion rotation = tr.rotation();
        // The floor keeps the fade below from dividing by zero.
        const float lifetime = std::max(system->Lifetime(), 1e-3f);
        for (int32_t i = 0; i < count; ++i) {
            const ParticleSystem::Particle& particle = particles[static_cast<std::size_t>(i)];
            const Vector3 at =
                origin + rotation * Direction(*system, particle.index) * (system->startSpeed * particle.age);
            const Vector3 centre = camera.WorldToScreenPoint(at);
            // Written as a negation so that a NaN depth is skipped too.
            if (!(centre.z > camera.nearClipPlane()))
                continue;
            // The size in pixels comes from projecting a second point half the size up the
            // camera's own up axis, so it shrinks with distance. The clamp holds the half size
            // between 1 and 20 pixels.
            const Vector3 edge = camera.WorldToScreenPoint(at + cameraUp * (system->startSize * 0.5f));
            const float half =
                std::clamp(std::abs(edge.y - centre.y), kSmallestPixels * 0.5f, kLargestPixels * 0.5f);
            DrawItem item;
            item.kind = DrawKind::Rect;
            item.x = centre.x - half;
            item.y = height - centre.y - half;
            item.width = 2.0f * half;
            item.height = 2.0f * half;
            item.color = system->startColor;
            // At age 1.5 of a lifetime of 2, a quarter of the start alpha is left.
            item.color.a *= std::clamp(1.0f - particle.age / lifetime, 0.0f, 1.0f);
            out.items.push_back(item);
        }
    }
}

void DrawMeshes(const Camera& camera, DrawList& out) {
    const float height = static_cast<float>(camera.pixelHeight());
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        const GameObject& object = renderer->gameObject();
        const auto* filter = object.GetComponent<MeshFilter>();
        if (!object.activeInHierarchy() || filter == nullptr || filter->mesh == nullptr)
            continue;
        Color color{1.0f, 1.0f, 1.0f, 1.0f};
        if (renderer->material != nullptr && renderer->material->HasProperty(MeshRenderer::ColorProperty)) {
            const MaterialColor c = renderer->material->GetColor(MeshRenderer::ColorProperty);
            color = {c.r, c.g, c.b, c.a};
        }
        if (color.a <= 0.0f)
            continue;
        const Mesh& mesh = *filter->mesh;
        const std::vector<Vector3>& points = mesh.vertices();
        const std::vector<int32_t>& triangles = mesh.triangles();
        const Transform& tr = object.transform();
        const Vector3 origin = tr.position();
        const Quaternion rotation = tr.rotation();
        const auto first = static_cast<uint32_t>(out.indices.size());
        // One or two indices left over at the end make no triangle and are ignored.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            std::array<Vector3, 3> screen;
            bool inFront = true;
            // Stops at the first corner that is not in front, leaving the rest of screen unset;
            // the check after the loop keeps those from being read.
            for (std::size_t k = 0; k < 3 && inFront; ++k) {
                const Vector3 world =
                    origin + rotation * points[static_cast<std::size_t>(triangles[t + k])];
                screen[k] = camera.WorldToScreenPoint(world);
                inFront = screen[k].z > camera.nearClipPlane();
            }
            if (!inFront)
                continue;
            for (const Vector3& corner : screen) {
                out.vertices.push_back(MakeVertex(corner.x, height - corner.y, color));
                // Corners are not shared between triangles, and the index counts from the start of
                // the whole list's vertices, not this mesh's. The vertex must be pushed first for
                // size minus one to name it.
                out.indices.push_back(static_cast<uint32_t>(out.vertices.size()) - 1);
            }
        }
        const auto count = static_cast<uint32_t>(out.indices.size()) - first;
        if (count == 0)
            continue;
        DrawItem item;
        item.kind = DrawKind::Triangles;
        item.color = {1.0f, 1.0f, 1.0f, 0.0f};  // blended
        item.first = first;
        item.count = count;
        item.convex = false;
        out.items.push_back(item);
    }
}

}  // namespace Orvane::Engine::Presentation
