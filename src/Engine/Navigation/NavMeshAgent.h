#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

enum class NavMeshPathStatus : uint8_t {
    PathComplete,  // reaches the target
    PathPartial,   // ends at the mesh's nearest reachable point to the target
    PathInvalid,   // none
};

// A way across the mesh, worked out by NavMeshAgent::CalculatePath and handed to an agent by SetPath.
// Made once with its owner; working a path out again reuses its storage.
class NavMeshPath {
public:
    NavMeshPath();

    NavMeshPathStatus status() const { return status_; }
    // Where the path ends on the mesh.
    Vector3 end() const { return end_; }

private:
    friend class NavMeshAgent;

    std::vector<uint32_t> polygons_;
    Vector3 end_{0.0f};
    uint32_t meshVersion_ = 0;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// Moves its object over the current game's mesh, alone (a velocity) or along a path, steering round the
// other agents of the crowd. While enabled it is placed on the mesh where its object stands; an object
// moved by anything else is placed again where it was put.
class NavMeshAgent final : public Component {
public:
    // Top speed along a path, in units per second.
    float speed = 3.5f;
    // How near the end of its path the agent stops.
    float stoppingDistance = 0.0f;
    // Whether the agent turns its object towards where it moves.
    bool updateRotation = true;
    // 0 (most important) to 99: an agent gives way more to agents more important than itself.
    int32_t avoidancePriority = 50;

    ~NavMeshAgent() override;

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // The agent's velocity. Setting one drops any path: the agent then moves at that velocity, kept on
    // the mesh, until a path or another velocity is given.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);

    // Works out a way from the agent to the mesh near `target` into `path`: true for a complete or a
    // partial one, false (the path invalid) when the agent is off the mesh or no mesh is near the target.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    // Follows `path`; false when the agent is off the mesh or the path is invalid or from an older mesh.
    bool SetPath(const NavMeshPath& path);
    // Asks for a path to `target`, planned during the next steps (pathPending meanwhile); false when the
    // agent is off the mesh or no mesh is near the target.
    bool SetDestination(const Vector3& target);
    // Whether a path asked for is still being planned.
    bool pathPending() const;
    bool hasPath() const;
    // Along the path from the agent to its end; 0 without a path, infinity while one is being planned.
    float remainingDistance() const;
    // Drops the path; the agent slows to a stop.
    void ResetPath();
    // Puts the object at `position` at once: on the mesh (true) when the mesh is near it, else off it
    // (false) with the object moved there all the same.
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct NavigationAccess;

    int32_t crowdIndex_ = -1;
    // Where the agent last put its object, so that a move by anything else shows.
    Vector3 placed_{0.0f};
    float appliedSpeed_ = -1.0f;
    int32_t appliedPriority_ = -1;
    // Stopped within stoppingDistance of the end of its path, which it keeps.
    bool arrived_ = false;
    // The crowd's corners of the last step still describe the path.
    bool cornersFresh_ = false;
    Vector3 pathEnd_{0.0f};
};

}  // namespace Orvane::Engine
