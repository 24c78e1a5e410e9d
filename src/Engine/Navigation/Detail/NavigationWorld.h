#pragma once

// Only for the navigation's own .cpp files: it brings in the path and crowd libraries.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

class NavMeshAgent;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// The current game's mesh, its query, the crowd its agents share and the enabled agents. The agents
// are not owned: each takes itself out when it is disabled; a runtime that goes frees objects without
// their hooks, so nothing here touches an agent when it is destroyed.
struct NavigationWorld {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    std::unique_ptr<dtCrowd, NavMeshDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;
    // Which doors of the mesh are open, by door index.
    std::vector<bool> doorsOpen;
    // Counts the builds, so that a path of an older mesh is refused.
    uint32_t version = 0;
    // Counts the crowd's steps, so that work spread over steps takes turns.
    uint32_t steps = 0;

    static NavigationWorld& Current();
    // When one exists for the current runtime.
    static NavigationWorld* Find();
};

// Where agents are put on the mesh: half extents of the box searched round a point.
inline constexpr float PlacementReach[3] = {1.0f, 2.0f, 1.0f};
// How far from a target the mesh is searched for the end of a path.
inline constexpr float TargetReach[3] = {1.5f, 2.0f, 1.5f};

// The mesh's nearest point to `position` and its polygon, when one lies within `reach` on each axis
// (the library's search may answer with a polygon whose box, not its surface, comes that near).
bool FindNearest(const NavigationWorld& world, const Vector3& position, const float (&reach)[3],
                 dtPolyRef& polygon, float (&nearest)[3]);

// What the agent's private state is reached through, from the navigation's own files.
struct NavigationAccess {
    static void Place(NavigationWorld& world, NavMeshAgent& agent, const Vector3& position);
    static void Remove(NavigationWorld& world, NavMeshAgent& agent);
    static void Step(NavigationWorld& world, float deltaTime);
};

}  // namespace Orvane::Engine
