#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

// A box of the world in its own axes: `center` and full `size` in world units, turned by `rotation`.
// A size of 0 on the up axis makes it a plane.
struct NavMeshBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// What a location's mesh is built from: the ground agents walk on (the faces of these boxes that are
// flat enough) and the solids nobody walks through or onto. A door is an obstacle that can be lifted
// after the build: its footprint is kept as polygons of its own, shut at the build (see SetDoorOpen).
struct NavMeshSources {
    std::vector<NavMeshBox> walkable;
    std::vector<NavMeshBox> obstacles;
    std::vector<NavMeshBox> doors;
};

// What every agent is built for: the mesh keeps `agentRadius` away from obstacles and edges.
struct NavMeshSettings {
    static constexpr float agentRadius = 0.5f;
    static constexpr float agentHeight = 2.0f;
    static constexpr float maxClimb = 0.4f;
    static constexpr float maxSlopeDegrees = 45.0f;
    // Agents the current game can have on the mesh at once; an agent beyond them is off the mesh.
    static constexpr int32_t maxAgents = 256;
    // Polygons a path may cross; a longer way ends as a partial path.
    static constexpr int32_t maxPathPolygons = 256;
    // Doors one mesh can have; a source beyond them is left out with an error.
    static constexpr int32_t maxDoors = 62;
};

struct NavMeshStatistics {
    int32_t tiles = 0;
    int32_t polygons = 0;
    int32_t agents = 0;  // enabled
    int32_t agentsOnMesh = 0;
};

namespace NavMesh {
// Replaces the current game's mesh with one built from `sources`, and puts every enabled agent back on
// it where it stands (or off it, when nothing walkable is near). False, leaving no mesh, when the
// sources give nothing to walk on. Its tiles are built on a few worker threads while the caller waits;
// allocates.
bool Build(const NavMeshSources& sources);
// Takes the mesh away: every agent is off the mesh until the next build.
void RemoveAllNavMeshData();
bool HasData();
NavMeshStatistics Statistics();
// The mesh's nearest point to `position` within `maxDistance` on each axis; false without one near.
bool SamplePosition(const Vector3& position, float maxDistance, Vector3& hit);
// Opens door `door` (its index in the sources' doors) to every agent and query, or shuts it again, at
// once and without a rebuild. Nothing without a mesh or for an index it has no door of.
void SetDoorOpen(int32_t door, bool open);
bool IsDoorOpen(int32_t door);

// One step of every agent: paths are planned and followed, agents steer round each other, and their
// objects are moved. The scene loop runs it after the frame's updates. Allocates nothing.
void UpdateAgents(float deltaTime);
}  // namespace NavMesh

}  // namespace Orvane::Engine
