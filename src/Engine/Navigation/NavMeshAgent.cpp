/*
 * Moves game objects over the navigation mesh by way of Detour's crowd, in which an enabled agent
 * holds a slot, `crowdIndex_`, or -1 while it is off the mesh. Targets, paths and velocities go to
 * the crowd agent in that slot; Step then sends changed settings in, advances the crowd and copies
 * positions and headings back to the transforms. `placed_` remembers the last position written, so
 * a move from elsewhere is noticed. On arrival the crowd's target is dropped, and `arrived_` with
 * `pathEnd_` answers for the finished path.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <glm/geometric.hpp>

#include "Engine/Log.h"
#include "Engine/Math/Slerp.h"
#include "Engine/Navigation/Detail/NavigationWorld.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

static_assert(std::is_same_v<dtPolyRef, uint32_t>, "paths keep the library's polygon references as they are");

namespace {

constexpr float Acceleration = 8.0f;
constexpr float TurnDegreesPerSecond = 120.0f;
// Within this of the end of its path an agent with no stopping distance has arrived.
constexpr float ArrivalTolerance = 0.05f;
// An agent looks for a straighter way along its path (a ray across the mesh) on one step in this many,
// the agents taking turns: its corners are worked out afresh every step all the same.
constexpr uint32_t ShortcutEvery = 4;
// The flags an agent has on every step; Step adds the costly ones, the ray along the path and the
// obstacle avoidance, when they are due.
constexpr int SteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO;

// Relies on x, y and z lying side by side. The pointer is good for as long as `v` is.
const float* Floats(const Vector3& v) {
    return &v.x;
}
Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// The states between asking for a target and having a way to it. A failed request, a given
// velocity and no target at all do not count as pending.
bool Pending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Spreads 0 to 99 over the eight bands: 12 gives 96 / 100 = 0, 13 gives 1, 50 gives 4 and 99 gives
// 7. Without the clamp 100 would give 8, past the last set of weights.
unsigned char AvoidanceBand(int32_t priority) {
    const int32_t clamped = std::clamp(priority, 0, 99);
    return static_cast<unsigned char>(clamped * DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS / 100);
}

dtCrowdAgentParams ParamsOf(NavMeshAgent& agent, float maxSpeed) {
    dtCrowdAgentParams params{};
    params.radius = NavMeshSettings::agentRadius;
    params.height = NavMeshSettings::agentHeight;
    params.maxAcceleration = Acceleration;
    params.maxSpeed = std::max(maxSpeed, 0.0f);
    params.collisionQueryRange = NavMeshSettings::agentRadius * 6.0f;
    params.pathOptimizationRange = NavMeshSettings::agentRadius * 30.0f;
    params.updateFlags = SteeringFlags | DT_CROWD_OBSTACLE_AVOIDANCE;
    // Picks the weights NavMesh::Build stored under the same index. The separation weight below
    // follows it, from 0.25 in band 0 to 2 in band 7.
    params.obstacleAvoidanceType = AvoidanceBand(agent.avoidancePriority);
    // An important agent is pushed aside less by its neighbours.
    params.separationWeight =
        2.0f * static_cast<float>(params.obstacleAvoidanceType + 1) / DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS;
    params.queryFilterType = 0;
    params.userData = &agent;
    return params;
}

// The speed the crowd may move an agent at: its own, or a faster velocity it was given.
float MaxSpeedOf(const NavMeshAgent& agent, const dtCrowdAgent& crowdAgent) {
    // In this state the crowd keeps the requested velocity in `targetPos`. An agent of speed 3
    // given (3, 0, 4) may move at 5; otherwise the crowd would hold it to 3.
    if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_VELOCITY)
        return std::max(agent.speed, dtVlen(crowdAgent.targetPos));
    return agent.speed;
}

// Along the corridor's corners; `fresh` when the crowd's own corners of its last step still hold, so
// that a frame's readings walk no path.
float PathLength(NavigationWorld& world, dtCrowdAgent& agent, bool fresh) {
    float found[DT_CROWDAGENT_MAX_CORNERS * 3];
    unsigned char foundFlags[DT_CROWDAGENT_MAX_CORNERS];
    dtPolyRef polygons[DT_CROWDAGENT_MAX_CORNERS];
    const float* corners = agent.cornerVerts;
    const unsigned char* flags = agent.cornerFlags;
    int count = agent.ncorners;
    // The crowd's corners belong to its last step, so after a new target or velocity they are
    // looked up again, into the local arrays.
    if (!fresh) {
        count = agent.corridor.findCorners(found, foundFlags, polygons, DT_CROWDAGENT_MAX_CORNERS,
                                           world.query.get(), &world.filter);
        corners = found;
        flags = foundFlags;
    }
    // No corner is left when the agent is practically at its target.
    if (count == 0)
        return dtVdist(agent.npos, agent.corridor.getTarget());
    // With a first corner 3 away, a second 4 further on and the end 5 beyond that one but not
    // among the corners, the length is 3 + 4 + 5 = 12.
    float length = dtVdist(agent.npos, corners);
    for (int i = 1; i < count; ++i)
        length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
    // Beyond the corners looked at, the straight way to the end (never longer than the path).
    if ((flags[count - 1] & DT_STRAIGHTPATH_END) == 0)
        length += dtVdist(&corners[(count - 1) * 3], agent.corridor.getTarget());
    return length;
}

// Dropping the target alone would let the agent glide on while it slows down: from a speed of 4,
// at an acceleration of 8, for half a second and 1 unit.
void Stop(dtCrowdAgent& agent) {
    dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.nvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
}

void Turn(Transform& transform, const float* velocity, float deltaTime) {
    const float x = velocity[0], z = velocity[2];
    const float lengthSquared = x * x + z * z;
    // Slower than 0.01 units a second the direction says nothing, so the agent keeps the way it
    // faces.
    if (lengthSquared < 1e-4f)
        return;
    // The turn about the up axis from forward to (x, z), by the half-angle identities: a step of every
    // walking agent pays no trigonometry for it.
    const float cosine = z / std::sqrt(lengthSquared);
    // Velocity (1, 0, 0) has cosine 0 and gives w = y = 0.707, a quarter turn; straight back has
    // cosine -1 and gives w = 0, y = 1, a half turn. The sign of x picks the side, and the lower
    // bound of 0 keeps rounding from taking the root of a negative number.
    const Quaternion target(std::sqrt(std::max(0.0f, (1.0f + cosine) * 0.5f)), 0.0f,
                            std::copysign(std::sqrt(std::max(0.0f, (1.0f - cosine) * 0.5f)), x), 0.0f);
    const Quaternion current = transform.rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; the upper
    // bound keeps acos within its domain.
    const float alignment = std::min(1.0f, std::abs(glm::dot(current, target)));
    if (alignment >= 1.0f - 1e-7f)
        return;
    const float angle = glm::degrees(2.0f * std::acos(alignment));
    const float step = TurnDegreesPerSecond * deltaTime;
    // A frame of 1/60 s allows 2 degrees, so a turn of 90 goes 2/90 of the way. The last piece
    // lands on the target instead of passing it, and the division is reached only with an angle
    // above the step.
    transform.SetRotation(angle <= step ? target : Slerp(current, target, step / angle));
}

}  // namespace

// Reserved at the full length, so that the resizing in CalculatePath allocates nothing.
NavMeshPath::NavMeshPath() {
    polygons_.reserve(NavMeshSettings::maxPathPolygons);
}

NavMeshAgent::~NavMeshAgent() = default;

// Gives the agent a fresh place in the crowd at the mesh's nearest point and moves its object
// there. Any target it had is lost with the old slot. With no crowd, no ground near or no free
// slot it ends up off the mesh and its object is not moved.
void NavigationAccess::Place(NavigationWorld& world, NavMeshAgent& agent, const Vector3& position) {
    Remove(world, agent);
    if (!world.crowd)
        return;
    dtPolyRef polygon = 0;
    float nearest[3];
    if (!FindNearest(world, position, PlacementReach, polygon, nearest))
        return;
    const dtCrowdAgentParams params = ParamsOf(agent, agent.speed);
    const int index = world.crowd->addAgent(nearest, &params);
    if (index < 0) {
        Log::Warning("The navigation crowd is full: an agent stays off the mesh");
        return;
    }
    agent.crowdIndex_ = index;
    agent.appliedSpeed_ = agent.speed;
    agent.appliedPriority_ = agent.avoidancePriority;
    // Both get the same point, so that the next Step does not take the shift onto the mesh for a
    // move by somebody else.
    agent.placed_ = ToVector(nearest);
    agent.transform().SetPosition(agent.placed_);
}

// May be called for an agent that is already off the mesh. The index must be forgotten, as the
// crowd can give the freed slot to another agent.
void NavigationAccess::Remove(NavigationWorld& world, NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && world.crowd)
        world.crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.arrived_ = false;
    agent.cornersFresh_ = false;
}

void NavigationAccess::Step(NavigationWorld& world, float deltaTime) {
    dtCrowd& crowd = *world.crowd;
    for (NavMeshAgent* agent : world.agents) {
        if (agent->crowdIndex_ < 0)
            continue;
        // Put where it stands now when something else moved its object.
        const Vector3 position = agent->transform().position();
        // The squared limit of 1e-6 is a distance of 0.001 units, which lets rounding in the
        // transform pass.
        const Vector3 offset = position - agent->placed_;
        if (glm::dot(offset, offset) > 1e-6f) {
            Place(world, *agent, position);
            continue;
        }
        dtCrowdAgent& crowdAgent = *crowd.getEditableAgent(agent->crowdIndex_);
        const float maxSpeed = MaxSpeedOf(*agent, crowdAgent);
        // Parameters go to the crowd just when something changed. An exact comparison is enough,
        // as the applied values are copies.
        if (maxSpeed != agent->appliedSpeed_ || agent->avoidancePriority != agent->appliedPriority_) {
            const dtCrowdAgentParams params = ParamsOf(*agent, maxSpeed);
            crowd.updateAgentParameters(agent->crowdIndex_, &params);
            agent->appliedSpeed_ = maxSpeed;
            agent->appliedPriority_ = agent->avoidancePriority;
        }
        int flags = SteeringFlags;
        // The slot number staggers the agents: on step 5 it is the turn of slots 3, 7 and 11,
        // since 3 + 5 is divisible by 4.
        if ((static_cast<uint32_t>(agent->crowdIndex_) + world.steps) % ShortcutEvery == 0)
            flags |= DT_CROWD_OPTIMIZE_VIS;
        // Sampling velocities round nobody is wasted: an agent alone walks the way it wants. Whom it
        // had round it the step before decides, so a newcomer is steered round from the next step.
        if (crowdAgent.nneis > 0)
            flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Must come after updateAgentParameters, which replaces the flags with those from
        // ParamsOf.
        crowdAgent.params.updateFlags = static_cast<unsigned char>(flags);
    }
    ++world.steps;
    crowd.update(deltaTime, nullptr);
    for (NavMeshAgent* agent : world.agents) {
        if (agent->crowdIndex_ < 0)
            continue;
        // The crowd has now moved, and the corners it worked out in this update are what
        // PathLength reads here.
        dtCrowdAgent& crowdAgent = *crowd.getEditableAgent(agent->crowdIndex_);
        if (!agent->arrived_ && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
            PathLength(world, crowdAgent, true) <= std::max(agent->stoppingDistance, ArrivalTolerance)) {
            // Stops here and keeps its path, as the game reads arrival from the remaining distance.
            agent->arrived_ = true;
            // Read before the target is dropped, as remainingDistance measures from it once the
            // agent has arrived.
            agent->pathEnd_ = ToVector(crowdAgent.corridor.getTarget());
            crowd.resetMoveTarget(agent->crowdIndex_);
            Stop(crowdAgent);
        }
        // False for an agent that has just arrived, since the reset took its target away. While
        // true, remainingDistance can use the crowd's corners until a call below changes the
        // course.
        agent->cornersFresh_ = crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID;
        Transform& transform = agent->transform();
        // A standing agent's object is left as it is.
        const Vector3 position = ToVector(crowdAgent.npos);
        if (position != agent->placed_) {
            agent->placed_ = position;
            transform.SetPosition(position);
        }
        // After an arrival the velocity is 0, so the agent keeps its heading.
        if (agent->updateRotation)
            Turn(transform, crowdAgent.vel, deltaTime);
    }
}

// Joins the list even when there is no mesh yet; the next NavMesh::Build places whoever is on it.
void NavMeshAgent::OnEnable() {
    NavigationWorld& world = NavigationWorld::Current();
    world.agents.push_back(this);
    NavigationAccess::Place(world, *this, transform().position());
}

// Uses Find, as there may be no runtime left to leave.
void NavMeshAgent::OnDisable() {
    NavigationWorld* world = NavigationWorld::Find();
    if (world == nullptr)
        return;
    NavigationAccess::Remove(*world, *this);
    std::erase(world->agents, this);
}

Vector3 NavMeshAgent::velocity() const {
    if (crowdIndex_ < 0 || arrived_)
        return Vector3(0.0f);
    return ToVector(NavigationWorld::Current().crowd->getAgent(crowdIndex_)->vel);
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    cornersFresh_ = false;
    if (crowdIndex_ < 0)
        return;
    NavigationWorld& world = NavigationWorld::Current();
    // A given velocity ends the arrived state, which would otherwise make velocity() answer 0. The
    // request also replaces the path the agent was following.
    arrived_ = false;
    world.crowd->requestMoveVelocity(crowdIndex_, Floats(velocity));
    // At once, as the player steers: the crowd's acceleration is for following paths.
    dtCrowdAgent& crowdAgent = *world.crowd->getEditableAgent(crowdIndex_);
    dtVcopy(crowdAgent.vel, Floats(velocity));
    dtVcopy(crowdAgent.nvel, Floats(velocity));
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    NavigationWorld* world = NavigationWorld::Find();
    // Cleared first, so that a call that fails leaves a path SetPath refuses, whatever it held
    // before.
    path.polygons_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    if (world == nullptr || crowdIndex_ < 0)
        return false;
    path.meshVersion_ = world->version;
    const dtCrowdAgent& agent = *world->crowd->getAgent(crowdIndex_);
    dtPolyRef end = 0;
    float endPosition[3];
    if (!FindNearest(*world, target, TargetReach, end, endPosition))
        return false;
    // findPath writes into the vector directly, so it is opened to the full length and then cut to
    // the polygons found.
    path.polygons_.resize(NavMeshSettings::maxPathPolygons);
    int count = 0;
    const dtStatus status =
        world->query->findPath(agent.corridor.getFirstPoly(), end, agent.npos, endPosition, &world->filter,
                               path.polygons_.data(), &count, NavMeshSettings::maxPathPolygons);
    path.polygons_.resize(dtStatusFailed(status) ? 0 : static_cast<size_t>(count));
    if (path.polygons_.empty())
        return false;
    // The search succeeds even when it cannot reach the goal or runs out of room, so the last
    // polygon is what tells a whole path from a partial one.
    if (path.polygons_.back() != end) {
        // The nearest the mesh lets the agent come.
        float closest[3];
        world->query->closestPointOnPoly(path.polygons_.back(), endPosition, closest, nullptr);
        dtVcopy(endPosition, closest);
        path.status_ = NavMeshPathStatus::PathPartial;
    } else {
        path.status_ = NavMeshPathStatus::PathComplete;
    }
    path.end_ = ToVector(endPosition);
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    NavigationWorld* world = NavigationWorld::Find();
    // References from an earlier mesh could name other polygons of this one, so the version must
    // match. A refused path leaves the agent doing what it did.
    if (world == nullptr || crowdIndex_ < 0 || path.status_ == NavMeshPathStatus::PathInvalid ||
        path.polygons_.empty() || path.meshVersion_ != world->version)
        return false;
    dtCrowdAgent& agent = *world->crowd->getEditableAgent(crowdIndex_);
    arrived_ = false;
    cornersFresh_ = false;
    const dtPolyRef current = agent.corridor.getFirstPoly();
    const auto from = std::find(path.polygons_.begin(), path.polygons_.end(), current);
    if (from == path.polygons_.end()) {
        // The agent has left the path's first polygons since it was worked out: plan the way again.
        return world->crowd->requestMoveTarget(crowdIndex_, path.polygons_.back(), Floats(path.end_));
    }
    // Drops the polygons already behind the agent: on C of the path A, B, C, D the corridor gets C
    // and D, a count of 2. It has to begin with the polygon the agent stands on.
    const int count = static_cast<int>(path.polygons_.end() - from);
    agent.corridor.reset(current, agent.npos);
    agent.corridor.setCorridor(Floats(path.end_), &*from, count);
    // The walls collected round the agent are thrown away, so the crowd gathers them again.
    agent.boundary.reset();
    agent.partial = path.status_ == NavMeshPathStatus::PathPartial;
    // Fills in by hand what a move request and its planning would have, ending in the valid state,
    // so the crowd follows this path as it is. The cleared queue reference lets go of a request
    // still under way.
    agent.targetRef = path.polygons_.back();
    dtVcopy(agent.targetPos, Floats(path.end_));
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0.0f;
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    cornersFresh_ = false;
    NavigationWorld* world = NavigationWorld::Find();
    if (world == nullptr || crowdIndex_ < 0)
        return false;
    dtPolyRef end = 0;
    float endPosition[3];
    if (!FindNearest(*world, target, TargetReach, end, endPosition))
        return false;
    // Set after the target is found, so an agent that has arrived stays so when the new target is
    // refused. The way itself is planned during later steps; until then pathPending() is true.
    arrived_ = false;
    return world->crowd->requestMoveTarget(crowdIndex_, end, endPosition);
}

bool NavMeshAgent::pathPending() const {
    return crowdIndex_ >= 0 && !arrived_ && Pending(*NavigationWorld::Current().crowd->getAgent(crowdIndex_));
}

bool NavMeshAgent::hasPath() const {
    if (crowdIndex_ < 0)
        return false;
    // An arrived agent no longer has a target in the crowd, yet its path still counts until it is
    // reset or replaced.
    return arrived_ ||
           NavigationWorld::Current().crowd->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const {
    if (crowdIndex_ < 0)
        return 0.0f;
    NavigationWorld& world = NavigationWorld::Current();
    dtCrowdAgent& agent = *world.crowd->getEditableAgent(crowdIndex_);
    if (arrived_)
        return dtVdist(agent.npos, Floats(pathEnd_));
    // Infinity keeps a test such as "remaining <= stopping distance" from passing before the way
    // is known. Off the mesh or without a path the answer is 0, so hasPath() is needed to tell
    // that from having arrived.
    if (Pending(agent))
        return std::numeric_limits<float>::infinity();
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID)
        return 0.0f;
    return PathLength(world, agent, cornersFresh_);
}

// Unlike an arrival this does not clear the velocity, so a walking agent slows down at its
// acceleration.
void NavMeshAgent::ResetPath() {
    cornersFresh_ = false;
    arrived_ = false;
    if (crowdIndex_ >= 0)
        NavigationWorld::Current().crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavigationWorld& world = NavigationWorld::Current();
    // A disabled agent must not enter the crowd, as it is not in the list that Step and the mesh's
    // removal go through.
    if (isActiveAndEnabled())
        NavigationAccess::Place(world, *this, position);
    if (crowdIndex_ >= 0)
        return true;
    // Off the mesh the object goes exactly where asked, and `placed_` follows it.
    transform().SetPosition(position);
    placed_ = position;
    return false;
}

}  // namespace Orvane::Engine
