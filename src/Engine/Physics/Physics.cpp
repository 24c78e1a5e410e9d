#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

namespace {

// Rays and casts reach at most this far: an endless reach would put the ray's end at infinity.
constexpr float kLongestReach = 100000.0f;
// No side of a shape gets thinner than this, so that the library never meets a flat or empty shape.
constexpr float kThinnest = 1e-4f;

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// One result of a query before it is sorted and handed out.
struct Found {
    float distance;
    Vector3 point;
    Vector3 normal;
    Collider* collider;
    int32_t order;  // keeps equal distances in the order the library found them
};

struct TriggerContact {
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    bool seen = false;
};

}  // namespace

namespace detail {

struct PhysicsWorld;

// The library's side of a collider: its shape and the body that stands for it in the world.
struct ColliderBody {
    // What the queries read first, together: the shape's kind, measures, turn and world centre.
    Collider* owner = nullptr;
    ShapeKind kind = ShapeKind::Box;
    // What the world holds: the shape's measures and where it was placed from.
    Vector3 dims{-1.0f};
    Quaternion placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 origin{0.0f};  // the shape's centre where the world has it
    // The world box around the shape, a little wider.
    Vector3 boxMin{0.0f};
    Vector3 boxMax{0.0f};
    Vector3 placedPosition{std::numeric_limits<float>::quiet_NaN()};
    Vector3 placedScale{0.0f};
    Vector3 placedCenter{0.0f};
    bool placedTrigger = false;
    bool dynamic = false;  // in the world as a body the steps move
    float builtMass = 0.0f;
    size_t index = 0;               // in the world's list
    float spread = 0.0f;            // from 0 to 1: how much its box in the library grows, see File
    PhysicsWorld* world = nullptr;  // set while the body is in the world
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btConvexInternalShape> shape;
    btRigidBody body{0.0f, nullptr, nullptr};

    explicit ColliderBody(Collider& collider);

    Vector3 Center() const;
    Vector3 Dims(const Vector3& scale) const;
    void BuildShape(const Vector3& measures);
    bool Sync();  // true when the world's copy moved
    void Place();
    void Bound();
    void File();
    void SetMode();
    void Insert(PhysicsWorld& into);
    void Remove();
    static bool Live(const Collider& collider);
    static void Step(ColliderBody& body, float seconds, const Vector3& gravity);
    static void Land(ColliderBody& body);
    static void Attach(Rigidbody& rigidbody, Collider& collider);
    static ColliderBody& Of(const Collider& collider);
};

// The colliders' world boxes in a uniform grid of cells hashed into buckets, walked by the rays and
// overlaps so that a query looks only at the few cells it passes. The buckets are laid out again, in one
// block, by the first query after something moved: cheaper than keeping them up to date move by move, and
// the walks read memory in a row. Boxes too big for a handful of cells (or outside the grid's reach) are
// kept apart and looked at by every query.
struct ColliderGrid {
    // The cells are 4 m across and a storey of 8 m high, their floors 1 m below the ground's levels, so
    // that what stands on the ground (units, walls) lies in a single layer of cells.
    static constexpr std::array<float, 3> kCell = {4.0f, 8.0f, 4.0f};
    static constexpr std::array<float, 3> kCorner = {0.0f, -1.0f, 0.0f};
    static constexpr uint32_t kBuckets = 4096;  // a power of two
    static constexpr int64_t kMostCells = 64;
    static constexpr float kReach = 1.0e6f;  // boxes beyond this are big ones: the cell numbers stay small

    // A body's box, by its place in the world's list.
    struct Held {
        uint32_t index;
        Vector3 lo;
        Vector3 hi;
    };
    using Cells = std::array<int32_t, 3>;

    std::vector<Held> boxes;  // in the order of the world's list
    std::vector<uint32_t>
        visits;  // the last query that looked at each, so that one in several cells counts once
    std::vector<uint32_t> large;                                         // places in the list
    std::vector<uint32_t> starts = std::vector<uint32_t>(kBuckets + 1);  // each bucket's first in `cells`
    std::vector<Held> cells;
    // Around every box in the cells: a ray is walked only within it.
    Vector3 lo{0.0f};
    Vector3 hi{0.0f};
    uint32_t visit = 0;
    bool stale = true;

    static int32_t CellOf(float coordinate, int axis) {
        return static_cast<int32_t>(
            std::floor((std::clamp(coordinate, -kReach, kReach) - kCorner[axis]) / kCell[axis]));
    }
    static Cells CellsOf(const Vector3& at) { return {CellOf(at.x, 0), CellOf(at.y, 1), CellOf(at.z, 2)}; }
    // Where the cells of `axis` numbered `cell` begin.
    static float Border(int32_t cell, int axis) {
        return static_cast<float>(cell) * kCell[axis] + kCorner[axis];
    }
    static uint32_t BucketOf(int32_t x, int32_t y, int32_t z) {
        const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                           static_cast<uint32_t>(z) * 83492791u;
        return h & (kBuckets - 1);
    }
    std::span<const Held> Bucket(int32_t x, int32_t y, int32_t z) const {
        const uint32_t bucket = BucketOf(x, y, z);
        return {cells.data() + starts[bucket], cells.data() + starts[bucket + 1]};
    }
    template <class Visit>
    static void EachCell(const Cells& from, const Cells& to, Visit visitBucket) {
        for (int32_t x = from[0]; x <= to[0]; ++x)
            for (int32_t y = from[1]; y <= to[1]; ++y)
                for (int32_t z = from[2]; z <= to[2]; ++z)
                    visitBucket(BucketOf(x, y, z));
    }
    static int64_t CellCount(const Cells& from, const Cells& to) {
        int64_t count = 1;
        for (int i = 0; i < 3; ++i)
            count *= static_cast<int64_t>(to[i]) - from[i] + 1;
        return count;
    }
    static bool Big(const Held& held) {
        const bool inside = held.lo.x >= -kReach && held.lo.y >= -kReach && held.lo.z >= -kReach &&
                            held.hi.x <= kReach && held.hi.y <= kReach &&
                            held.hi.z <= kReach;  // false for NaN
        return !inside || CellCount(CellsOf(held.lo), CellsOf(held.hi)) > kMostCells;
    }

    // The world's list gained `body` at its end, lost the one at `index` (the last one taking its place),
    // or a box changed.
    void Add(const ColliderBody& body);
    void Drop(size_t index) {
        boxes[index] = boxes.back();
        boxes[index].index = static_cast<uint32_t>(index);
        boxes.pop_back();
        visits[index] = visits.back();
        visits.pop_back();
        stale = true;
    }
    void Move(const ColliderBody& body);

    void Refresh() {
        if (!stale)
            return;
        stale = false;
        large.clear();
        std::fill(starts.begin(), starts.end(), 0u);
        lo = Vector3(std::numeric_limits<float>::infinity());
        hi = Vector3(-std::numeric_limits<float>::infinity());
        for (const Held& held : boxes) {
            if (Big(held)) {
                large.push_back(held.index);
                continue;
            }
            lo = glm::min(lo, held.lo);
            hi = glm::max(hi, held.hi);
            EachCell(CellsOf(held.lo), CellsOf(held.hi), [this](uint32_t bucket) { ++starts[bucket]; });
        }
        // Each bucket's end, then filled from the back: each count ends up at its bucket's first.
        for (uint32_t i = 1; i <= kBuckets; ++i)
            starts[i] += starts[i - 1];
        cells.resize(starts[kBuckets]);
        for (const Held& held : boxes)
            if (!Big(held))
                EachCell(CellsOf(held.lo), CellsOf(held.hi),
                         [this, &held](uint32_t bucket) { cells[--starts[bucket]] = held; });
    }
    // A fresh mark for the next query.
    uint32_t NextVisit() {
        if (++visit == 0) {
            std::fill(visits.begin(), visits.end(), 0u);
            visit = 1;
        }
        return visit;
    }
};

// The collision world of one game.
// Pools for a battle's worth of touching pairs; past them the library falls back to its heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct PhysicsWorld {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<ColliderBody*> bodies;
    ColliderGrid grid;
    // When the world last caught up with the scene.
    uint64_t syncedChanges = std::numeric_limits<uint64_t>::max();
    int64_t syncedFrame = -1;
    bool dirty = true;
    // Bodies ever inserted: each takes the next step of an evenly spread sequence as its spread.
    uint32_t inserted = 0;
    // The ball of the sphere casts, reused.
    btSphereShape probeShape{1.0f};
    // Kept between queries and steps so that a steady frame allocates nothing.
    std::vector<Found> found;
    std::vector<TriggerContact> contacts;
    std::vector<TriggerContact> overlapping;
    std::vector<ITriggerListener*> listeners;

    PhysicsWorld() {
        dynamics.setGravity(btVector3(0.0f, 0.0f, 0.0f));  // applied per body, see Step
        // Still colliders have their boxes updated when they move; the steps update the moving ones.
        dynamics.setForceUpdateAllAabbs(false);
        // A moved collider's new pairs are looked for at the next step, not at each move.
        broadphase.m_deferedcollide = true;
        // A moving collider's box in the library is stretched two moves ahead along its last move, so that a
        // steady walk re-files it in the tree only now and then instead of at every move.
        broadphase.setVelocityPrediction(2.0f);
        found.reserve(64);
        contacts.reserve(16);
        overlapping.reserve(16);
    }
    ~PhysicsWorld() {
        for (ColliderBody* body : bodies) {
            dynamics.removeRigidBody(&body->body);
            body->world = nullptr;
        }
    }
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current() { return Runtime::Slot<PhysicsWorld>(); }
    // The world when the game has made one: the steps have nothing to do before the first collider.
    static PhysicsWorld* IfAny() {
        Runtime* runtime = Runtime::TryCurrent();
        return runtime != nullptr ? runtime->TryGet<PhysicsWorld>() : nullptr;
    }

    void Sync() {
        const uint64_t changes = Transform::placementChanges();
        const int64_t frame = Time::Current().frameCount;
        // A shape's own fields have no setters: they are looked at again each frame, and whenever a
        // placement changed or a collider came in.
        if (!dirty && changes == syncedChanges && frame == syncedFrame)
            return;
        for (ColliderBody* body : bodies)
            body->Sync();
        syncedChanges = Transform::placementChanges();
        syncedFrame = frame;
        dirty = false;
    }
};

void ColliderGrid::Add(const ColliderBody& body) {
    boxes.push_back({static_cast<uint32_t>(body.index), body.boxMin, body.boxMax});
    visits.push_back(0);
    stale = true;
}

void ColliderGrid::Move(const ColliderBody& body) {
    Held& held = boxes[body.index];
    held.lo = body.boxMin;
    held.hi = body.boxMax;
    stale = true;
}

ColliderBody::ColliderBody(Collider& collider) : owner(&collider) {
    if (dynamic_cast<SphereCollider*>(&collider) != nullptr)
        kind = ShapeKind::Sphere;
    else if (dynamic_cast<CapsuleCollider*>(&collider) != nullptr)
        kind = ShapeKind::Capsule;
    body.setUserPointer(this);
    body.setAngularFactor(0.0f);  // the game's bodies never tumble
}

Vector3 ColliderBody::Center() const {
    switch (kind) {
        case ShapeKind::Box:
            return static_cast<const BoxCollider*>(owner)->center;
        case ShapeKind::Sphere:
            return static_cast<const SphereCollider*>(owner)->center;
        case ShapeKind::Capsule:
            return static_cast<const CapsuleCollider*>(owner)->center;
    }
    return Vector3(0.0f);
}

// Box: the half sides; sphere: the radius in x; capsule: the radius and the half distance between the caps'
// centres.
Vector3 ColliderBody::Dims(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    switch (kind) {
        case ShapeKind::Box: {
            const Vector3 half = glm::abs(static_cast<const BoxCollider*>(owner)->size * s) * 0.5f;
            return {std::max(kThinnest, half.x), std::max(kThinnest, half.y), std::max(kThinnest, half.z)};
        }
        case ShapeKind::Sphere: {
            const float r =
                std::abs(static_cast<const SphereCollider*>(owner)->radius) * std::max({s.x, s.y, s.z});
            return {std::max(kThinnest, r), 0.0f, 0.0f};
        }
        case ShapeKind::Capsule: {
            const auto* capsule = static_cast<const CapsuleCollider*>(owner);
            const float r = std::max(kThinnest, std::abs(capsule->radius) * std::max(s.x, s.z));
            const float half = std::abs(capsule->height) * s.y * 0.5f;
            return {r, std::max(0.0f, half - r), 0.0f};
        }
    }
    return Vector3(kThinnest);
}

void ColliderBody::BuildShape(const Vector3& measures) {
    if (shape != nullptr && measures == dims)
        return;
    dims = measures;
    switch (kind) {
        case ShapeKind::Box:
            // A unit box scaled to size, without the rounding margin, so that its faces lie where they are.
            if (shape == nullptr) {
                shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
                shape->setMargin(0.0f);
            }
            shape->setLocalScaling(ToBt(measures * 2.0f));
            break;
        case ShapeKind::Sphere:
            if (shape == nullptr)
                shape = std::make_unique<btSphereShape>(measures.x);
            else
                static_cast<btSphereShape*>(shape.get())->setUnscaledRadius(measures.x);
            break;
        case ShapeKind::Capsule: {
            auto rebuilt = std::make_unique<btCapsuleShape>(measures.x, measures.y * 2.0f);
            if (world != nullptr && body.getBroadphaseHandle() != nullptr)
                world->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                                 &world->dispatcher);
            body.setCollisionShape(rebuilt.get());
            shape = std::move(rebuilt);
            break;
        }
    }
    body.setCollisionShape(shape.get());
}

bool ColliderBody::Sync() {
    const Transform& placement = owner->transform();
    const Vector3 position = placement.position();
    const Quaternion rotation = placement.rotation();
    const Vector3 scale = placement.lossyScale();
    const Vector3 center = Center();
    const Vector3 measures = Dims(scale);
    if (owner->isTrigger != placedTrigger) {
        placedTrigger = owner->isTrigger;
        SetMode();
    }
    if (position == placedPosition && rotation == placedRotation && scale == placedScale &&
        center == placedCenter && measures == dims)
        return false;
    placedPosition = position;
    placedRotation = rotation;
    placedScale = scale;
    placedCenter = center;
    BuildShape(measures);
    Place();
    return true;
}

void ColliderBody::Place() {
    const btTransform at(ToBt(placedRotation),
                         ToBt(placedPosition + placedRotation * (placedCenter * placedScale)));
    body.setWorldTransform(at);
    body.setInterpolationWorldTransform(at);
    Bound();
    if (world != nullptr)
        File();
}

// The box the grid holds, from where the world has the shape now; a little wide so that a ray grazing the
// shape never misses the box through rounding.
void ColliderBody::Bound() {
    btVector3 low;
    btVector3 high;
    origin = FromBt(body.getWorldTransform().getOrigin());
    shape->getAabb(body.getWorldTransform(), low, high);
    boxMin = FromBt(low);
    boxMax = FromBt(high);
    const float pad = 1e-3f + 1e-6f * std::max(glm::length(boxMin), glm::length(boxMax));
    boxMin -= Vector3(pad);
    boxMax += Vector3(pad);
    if (world != nullptr)
        world->grid.Move(*this);
}

// Files the box in the library's broad phase as the library itself would, grown by a hair at its upper
// corner. The library sorts boxes into its tree by their centres and sends a tie always the same way, so
// that boxes on one point (a crowd spawned on one spot) chain into a list which every insertion walks end
// to end. Grown by a share of its own, each box keeps a centre of its own and the tree stays shallow; a
// box that only grows misses no touching pair.
void ColliderBody::File() {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    btVector3 low;
    btVector3 high;
    shape->getAabb(body.getWorldTransform(), low, high);
    if (!body.isStaticOrKinematicObject()) {
        btVector3 lowThen;
        btVector3 highThen;
        shape->getAabb(body.getInterpolationWorldTransform(), lowThen, highThen);
        low.setMin(lowThen);
        high.setMax(highThen);
    }
    low -= threshold;
    high += threshold;
    // The library's own path, with its check of runaway sizes, for what moves and is huge.
    if (!body.isStaticObject() && (high - low).length2() >= btScalar(1e12)) {
        world->dynamics.updateSingleAabb(&body);
        return;
    }
    const btScalar reach =
        std::max({std::fabs(high.x()), std::fabs(high.y()), std::fabs(high.z()), btScalar(1)});
    const btScalar grown = spread * 1e-4f * reach;
    world->broadphase.setAabb(body.getBroadphaseHandle(), low, high + btVector3(grown, grown, grown),
                              &world->dispatcher);
}

// Static collider, kinematic body or moving body, as the attached rigid body says.
void ColliderBody::SetMode() {
    PhysicsWorld* in = world;
    if (in != nullptr)
        in->dynamics.removeRigidBody(&body);
    dynamic = rigidbody != nullptr && !rigidbody->isKinematic;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (owner->isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (dynamic) {
        builtMass = rigidbody->mass;
        body.setMassProps(std::max(1e-3f, rigidbody->mass), btVector3(0.0f, 0.0f, 0.0f));
    } else {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        flags |= rigidbody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                      : btCollisionObject::CF_STATIC_OBJECT;
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    body.setCollisionFlags(flags);
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    body.updateInertiaTensor();
    if (in != nullptr) {
        in->dynamics.addRigidBody(&body);
        File();
    }
}

void ColliderBody::Insert(PhysicsWorld& into) {
    if (world != nullptr)
        return;
    placedTrigger = owner->isTrigger;
    placedPosition = Vector3(std::numeric_limits<float>::quiet_NaN());
    Sync();
    SetMode();
    world = &into;
    index = into.bodies.size();
    // The fractional parts of the multiples of the golden ratio lie evenly over 0 to 1.
    spread = std::fmod(static_cast<float>(into.inserted++) * 0.618034f, 1.0f);
    into.bodies.push_back(this);
    into.grid.Add(*this);
    into.dynamics.addRigidBody(&body);
    File();
    into.dirty = true;
}

void ColliderBody::Remove() {
    if (world == nullptr)
        return;
    world->dynamics.removeRigidBody(&body);
    world->grid.Drop(index);
    std::vector<ColliderBody*>& list = world->bodies;
    list[index] = list.back();
    list[index]->index = index;
    list.pop_back();
    world = nullptr;
}

// In the world and not on its way out: a destroyed object leaves the queries at once, before the end of
// the frame takes it.
bool ColliderBody::Live(const Collider& collider) {
    if (collider.body_ == nullptr || collider.body_->world == nullptr ||
        collider.gameObject().isPendingDestroy())
        return false;
    for (const Transform* t = collider.transform().parent(); t != nullptr; t = t->parent())
        if (t->gameObject().isPendingDestroy())
            return false;
    return true;
}

// Forces and gravity change the velocity here, capped, so that the library only moves and collides.
void ColliderBody::Step(ColliderBody& body, float seconds, const Vector3& gravity) {
    Rigidbody& rigidbody = *body.rigidbody;
    if (rigidbody.isKinematic == body.dynamic || (body.dynamic && rigidbody.mass != body.builtMass))
        body.SetMode();
    if (!body.dynamic)
        return;
    Vector3 velocity = rigidbody.velocity + rigidbody.force_ / std::max(1e-3f, rigidbody.mass) * seconds;
    if (rigidbody.useGravity)
        velocity += gravity * seconds;
    const float speed = glm::length(velocity);
    if (speed > rigidbody.maxLinearVelocity)
        velocity *= std::max(0.0f, rigidbody.maxLinearVelocity) / speed;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z))
        velocity = Vector3(0.0f);
    rigidbody.force_ = Vector3(0.0f);
    body.body.setLinearVelocity(ToBt(velocity));
}

// The step's outcome goes back to the object's placement.
void ColliderBody::Land(ColliderBody& body) {
    if (!body.dynamic)
        return;
    Rigidbody& rigidbody = *body.rigidbody;
    Vector3 velocity = FromBt(body.body.getLinearVelocity());
    const float speed = glm::length(velocity);
    if (speed > rigidbody.maxLinearVelocity)
        velocity *= std::max(0.0f, rigidbody.maxLinearVelocity) / speed;
    rigidbody.velocity = velocity;
    const Vector3 at = FromBt(body.body.getWorldTransform().getOrigin());
    Transform& placement = body.owner->transform();
    const Vector3 position = at - body.placedRotation * (body.placedCenter * body.placedScale);
    placement.SetPosition(position);
    // The world already holds this placement: the next sync has nothing to move.
    body.placedPosition = placement.position();
    body.Bound();
}

void ColliderBody::Attach(Rigidbody& rigidbody, Collider& collider) {
    ColliderBody& body = Of(collider);
    body.rigidbody = &rigidbody;
    rigidbody.attached_ = &collider;
    body.SetMode();
}

// Made on first use: a collider that was never enabled still answers for its shape.
ColliderBody& ColliderBody::Of(const Collider& collider) {
    if (collider.body_ == nullptr)
        collider.body_ = std::make_unique<ColliderBody>(const_cast<Collider&>(collider));
    return *collider.body_;
}

}  // namespace detail

using detail::ColliderBody;
using detail::ColliderGrid;
using detail::PhysicsWorld;

namespace {

// Which colliders a query may return.
bool Accepts(const ColliderBody& body, LayerMask mask) {
    const Collider& collider = *body.owner;
    return !collider.isTrigger && mask.Contains(collider.gameObject().layer()) &&
           ColliderBody::Live(collider);
}
bool Accepts(const btCollisionObject* object, LayerMask mask) {
    const auto* body = static_cast<const ColliderBody*>(object->getUserPointer());
    return body != nullptr && Accepts(*body, mask);
}

Collider* OwnerOf(const btCollisionObject* object) {
    return static_cast<const ColliderBody*>(object->getUserPointer())->owner;
}

// Nearest first; copies at most the buffer's size.
template <class Out, class Make>
int32_t HandOut(std::vector<Found>& found, std::span<Out> results, Make make) {
    const size_t count = std::min(found.size(), results.size());
    const auto nearer = [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    };
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count), found.end(), nearer);
    for (size_t i = 0; i < count; ++i)
        results[i] = make(found[i]);
    return static_cast<int32_t>(count);
}

RaycastHit ToHit(const Found& f) {
    return {f.distance, f.point, f.normal, f.collider};
}

// The ray's parts checked once: false for no direction, a negative or NaN reach or a NaN start.
bool Ray(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit, float& reach) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || !std::isfinite(origin.z))
        return false;
    unit = direction / length;
    reach = std::min(maxDistance, kLongestReach);
    return true;
}

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(float reach, LayerMask mask, bool nearestOnly, std::vector<Found>& found)
        : reach_(reach), mask_(mask), nearestOnly_(nearestOnly), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Touching at the start: the ball began inside, which does not count as a hit.
        if (!(result.m_hitFraction > 0.0f))
            return m_closestHitFraction;
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Found hit{result.m_hitFraction * reach_, FromBt(result.m_hitPointLocal),
                  glm::normalize(FromBt(normal)), OwnerOf(object), static_cast<int32_t>(found_.size())};
        if (nearestOnly_) {
            found_.clear();
            m_closestHitFraction = result.m_hitFraction;
        }
        found_.push_back(hit);
        return m_closestHitFraction;
    }

private:
    float reach_;
    LayerMask mask_;
    bool nearestOnly_;
    std::vector<Found>& found_;
};

// The colliders a shape touches (a contact at zero or less distance), each once, at its nearest contact.
class TouchCollector final : public btCollisionWorld::ContactResultCallback {
public:
    using Filter = bool (*)(const btCollisionObject* self, const btCollisionObject* other, LayerMask mask);

    TouchCollector(const btCollisionObject& self, LayerMask mask, Filter filter, std::vector<Found>& found)
        : self_(self), mask_(mask), filter_(filter), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_(&self_, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (!(point.getDistance() <= 0.0f))
            return 0.0f;
        const btCollisionObject* other =
            a->getCollisionObject() == &self_ ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = OwnerOf(other);
        const float distance = point.getDistance();
        for (Found& known : found_)
            if (known.collider == collider) {
                known.distance = std::min(known.distance, distance);
                return 0.0f;
            }
        found_.push_back(
            {distance, Vector3(0.0f), Vector3(0.0f), collider, static_cast<int32_t>(found_.size())});
        return 0.0f;
    }

private:
    const btCollisionObject& self_;
    LayerMask mask_;
    Filter filter_;
    std::vector<Found>& found_;
};

// Solid colliders of other objects, on any layer.
bool TriggerFilter(const btCollisionObject* self, const btCollisionObject* other, LayerMask) {
    const auto* body = static_cast<const ColliderBody*>(other->getUserPointer());
    if (body == nullptr)
        return false;
    const Collider& collider = *body->owner;
    const Collider& trigger = *OwnerOf(self);
    return !collider.isTrigger && &collider.gameObject() != &trigger.gameObject() &&
           ColliderBody::Live(collider);
}

// Rays and sphere overlaps test the shapes exactly here, on the candidates of the colliders' grid: the
// library's general convex cast costs several times as much per ray and lands a millimetre off on round
// shapes, and its broadphase walk costs more than the grid's few cells.

// Where the ray (unit `dir`) enters the body's shape within `reach`, with the world normal there; false when
// it misses or starts inside.
bool RayShape(const ColliderBody& body, const Vector3& from, const Vector3& dir, float reach, float& distance,
              Vector3& normal) {
    const Vector3 centre = body.origin;
    const Quaternion toLocal = glm::conjugate(body.placedRotation);
    const Vector3 o = toLocal * (from - centre);
    const Vector3 d = toLocal * dir;
    const Vector3 dims = body.dims;
    float t = std::numeric_limits<float>::infinity();
    Vector3 local(0.0f);
    // The entry into a ball of radius r about `at`; starting inside counts as no entry.
    const auto ball = [&](const Vector3& at, float r) {
        const Vector3 m = o - at;
        const float b = glm::dot(m, d);
        const float c = glm::dot(m, m) - r * r;
        const float disc = b * b - c;
        if (c <= 0.0f || b > 0.0f || disc < 0.0f)
            return;
        const float enter = -b - std::sqrt(disc);
        if (enter < t) {
            t = enter;
            local = (m + d * enter) / r;
        }
    };
    switch (body.kind) {
        case ShapeKind::Box: {
            float enter = -std::numeric_limits<float>::infinity();
            float leave = std::numeric_limits<float>::infinity();
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(d[i]) < 1e-8f) {
                    if (std::abs(o[i]) > dims[i])
                        return false;
                    continue;
                }
                float near = (-dims[i] - o[i]) / d[i];
                float far = (dims[i] - o[i]) / d[i];
                if (near > far)
                    std::swap(near, far);
                if (near > enter) {
                    enter = near;
                    axis = i;
                }
                leave = std::min(leave, far);
                if (enter > leave)
                    return false;
            }
            if (axis < 0 || enter < 0.0f)
                return false;
            t = enter;
            local[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
            break;
        }
        case ShapeKind::Sphere:
            ball(Vector3(0.0f), dims.x);
            break;
        case ShapeKind::Capsule: {
            const float r = dims.x;
            const float h = dims.y;
            const Vector3 nearest(0.0f, std::clamp(o.y, -h, h), 0.0f);
            if (glm::dot(o - nearest, o - nearest) <= r * r)
                return false;
            ball({0.0f, h, 0.0f}, r);
            ball({0.0f, -h, 0.0f}, r);
            // The side: the infinite cylinder's entry, where it lies between the caps' centres.
            const float a = d.x * d.x + d.z * d.z;
            if (a > 1e-12f) {
                const float b = o.x * d.x + o.z * d.z;
                const float c = o.x * o.x + o.z * o.z - r * r;
                const float disc = b * b - a * c;
                if (disc >= 0.0f) {
                    const float enter = (-b - std::sqrt(disc)) / a;
                    const float y = o.y + d.y * enter;
                    if (enter >= 0.0f && std::abs(y) <= h && enter < t) {
                        t = enter;
                        local = Vector3(o.x + d.x * enter, 0.0f, o.z + d.z * enter) / r;
                    }
                }
            }
            break;
        }
    }
    if (!(t <= reach))
        return false;
    distance = t;
    normal = glm::normalize(body.placedRotation * local);
    return true;
}

// How far `point` lies from the body's surface: negative inside.
float SurfaceDistance(const ColliderBody& body, const Vector3& point) {
    const Vector3 l = glm::conjugate(body.placedRotation) * (point - body.origin);
    switch (body.kind) {
        case ShapeKind::Box: {
            const Vector3 q = glm::abs(l) - body.dims;
            return glm::length(glm::max(q, Vector3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
        }
        case ShapeKind::Sphere:
            return glm::length(l) - body.dims.x;
        case ShapeKind::Capsule:
            return glm::length(l - Vector3(0.0f, std::clamp(l.y, -body.dims.y, body.dims.y), 0.0f)) -
                   body.dims.x;
    }
    return std::numeric_limits<float>::infinity();
}

// Whether the ray from `from` (its direction's inverse `inverse`) meets the box within 0..reach. A zero
// direction part gives NaN on a box face, which the comparisons let through: the shape test decides.
bool RayMeetsBox(const Vector3& from, const Vector3& inverse, float reach, const Vector3& lo,
                 const Vector3& hi, float& enter, float& leave) {
    enter = 0.0f;
    leave = reach;
    for (int i = 0; i < 3; ++i) {
        float near = (lo[i] - from[i]) * inverse[i];
        float far = (hi[i] - from[i]) * inverse[i];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

// A query's walk begins: a fresh mark so that `once` hands `look` each body whose box `meets` the query a
// single time, and the big boxes handed first.
template <class Meets, class Look>
auto StartWalk(PhysicsWorld& world, Meets& meets, Look& look) {
    ColliderGrid& grid = world.grid;
    grid.Refresh();
    const uint32_t mark = grid.NextVisit();
    const auto once = [&world, &meets, &look, mark](const ColliderGrid::Held& held) {
        uint32_t& visit = world.grid.visits[held.index];
        if (visit != mark && meets(held.lo, held.hi)) {
            visit = mark;
            look(*world.bodies[held.index]);
        }
    };
    for (const uint32_t index : grid.large)
        once(grid.boxes[index]);
    return once;
}

// Hands `look` each body whose cells the ray (unit `dir`, 0..reach) passes, once, cell by cell from the
// start; stops when the next cell begins beyond `nearest()`. The big boxes come first.
template <class Meets, class Look, class Nearest>
void WalkRay(PhysicsWorld& world, const Vector3& from, const Vector3& dir, const Vector3& inverse,
             float reach, Meets meets, Look look, Nearest nearest) {
    ColliderGrid& grid = world.grid;
    const auto once = StartWalk(world, meets, look);
    float enter = 0.0f;
    float leave = 0.0f;
    if (!(grid.lo.x <= grid.hi.x) || !RayMeetsBox(from, inverse, reach, grid.lo, grid.hi, enter, leave))
        return;
    const std::array<int32_t, 3> low = ColliderGrid::CellsOf(grid.lo);
    const std::array<int32_t, 3> high = ColliderGrid::CellsOf(grid.hi);
    std::array<int32_t, 3> cell = ColliderGrid::CellsOf(from + dir * enter);
    std::array<int32_t, 3> last = ColliderGrid::CellsOf(from + dir * leave);
    int64_t steps = 1;
    for (int i = 0; i < 3; ++i) {
        cell[i] = std::clamp(cell[i], low[i], high[i]);
        last[i] = std::clamp(last[i], low[i], high[i]);
        steps += std::abs(static_cast<int64_t>(last[i]) - cell[i]);
    }
    // A long ray through few colliders: looking at each is cheaper than walking the cells.
    if (steps > static_cast<int64_t>(world.bodies.size())) {
        for (const ColliderGrid::Held& held : grid.boxes)
            once(held);
        return;
    }
    std::array<int32_t, 3> step{};
    Vector3 next(std::numeric_limits<float>::infinity());
    Vector3 delta(std::numeric_limits<float>::infinity());
    for (int i = 0; i < 3; ++i) {
        if (dir[i] > 0.0f) {
            step[i] = 1;
            next[i] = (ColliderGrid::Border(cell[i] + 1, i) - from[i]) * inverse[i];
            delta[i] = ColliderGrid::kCell[i] * inverse[i];
        } else if (dir[i] < 0.0f) {
            step[i] = -1;
            next[i] = (ColliderGrid::Border(cell[i], i) - from[i]) * inverse[i];
            delta[i] = -ColliderGrid::kCell[i] * inverse[i];
        }
    }
    // Rounding may lead the walk a cell aside of `last`: a few more steps, never an endless walk.
    for (int64_t n = 0; n < steps + 3; ++n) {
        for (const ColliderGrid::Held& held : grid.Bucket(cell[0], cell[1], cell[2]))
            once(held);
        if (cell == last)
            return;
        const int axis = next.x <= next.y ? (next.x <= next.z ? 0 : 2) : (next.y <= next.z ? 1 : 2);
        if (next[axis] > leave || next[axis] > nearest())
            return;
        cell[axis] += step[axis];
        next[axis] += delta[axis];
        if (cell[axis] < low[axis] || cell[axis] > high[axis])
            return;
    }
}

// Hands `look` each body whose cells touch the box lo..hi, once; the big boxes first.
template <class Look>
void WalkBox(PhysicsWorld& world, Vector3 lo, Vector3 hi, Look look) {
    ColliderGrid& grid = world.grid;
    const auto meets = [&lo, &hi](const Vector3& boxLo, const Vector3& boxHi) {
        return !glm::any(glm::lessThan(hi, boxLo)) && !glm::any(glm::greaterThan(lo, boxHi));
    };
    const auto once = StartWalk(world, meets, look);
    lo = glm::max(lo, grid.lo);
    hi = glm::min(hi, grid.hi);
    if (!(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z))
        return;
    const std::array<int32_t, 3> from = ColliderGrid::CellsOf(lo);
    const std::array<int32_t, 3> to = ColliderGrid::CellsOf(hi);
    if (ColliderGrid::CellCount(from, to) > static_cast<int64_t>(world.bodies.size())) {
        for (const ColliderGrid::Held& held : grid.boxes)
            once(held);
        return;
    }
    ColliderGrid::EachCell(from, to, [&grid, &once](uint32_t bucket) {
        for (uint32_t i = grid.starts[bucket]; i < grid.starts[bucket + 1]; ++i)
            once(grid.cells[i]);
    });
}

// The colliders the ray enters, into `found`; only the nearest one when `nearestOnly`.
void CastRay(PhysicsWorld& world, const Vector3& from, const Vector3& unit, float reach, LayerMask mask,
             bool nearestOnly) {
    std::vector<Found>& found = world.found;
    found.clear();
    const Vector3 inverse(1.0f / unit.x, 1.0f / unit.y, 1.0f / unit.z);
    const auto meets = [&](const Vector3& lo, const Vector3& hi) {
        float enter = 0.0f;
        float leave = 0.0f;
        return RayMeetsBox(from, inverse, reach, lo, hi, enter, leave);
    };
    // The shape first: it reads only the body, the mask and liveness read the scene.
    const auto look = [&](const ColliderBody& body) {
        float distance = 0.0f;
        Vector3 normal;
        if (!RayShape(body, from, unit, reach, distance, normal))
            return;
        if (nearestOnly && !found.empty() && found.front().distance <= distance)
            return;
        if (!Accepts(body, mask))
            return;
        if (nearestOnly)
            found.clear();
        found.push_back(
            {distance, from + unit * distance, normal, body.owner, static_cast<int32_t>(found.size())});
    };
    const auto nearest = [&] {
        return nearestOnly && !found.empty() ? found.front().distance
                                             : std::numeric_limits<float>::infinity();
    };
    WalkRay(world, from, unit, inverse, reach, meets, look, nearest);
}

// Each listener of the trigger's object, gathered first: a listener may change the scene.
template <class Tell>
void TellListeners(Collider& trigger, Tell tell) {
    std::vector<ITriggerListener*>& listeners = PhysicsWorld::Current().listeners;
    trigger.gameObject().GetComponents(listeners);
    const std::vector<ITriggerListener*> told = listeners;
    for (ITriggerListener* listener : told)
        tell(*listener);
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<int32_t> layers) {
    uint32_t bits = 0;
    for (const int32_t layer : layers)
        if (layer >= 0 && layer < 32)
            bits |= 1u << layer;
    return {static_cast<int32_t>(bits)};
}

// ---- colliders ------------------------------------------------------------------------------------------

Collider::Collider() = default;

Collider::~Collider() {
    if (body_ == nullptr)
        return;
    body_->Remove();
    if (body_->rigidbody != nullptr)
        body_->rigidbody->attached_ = nullptr;
}

void Collider::OnEnable() {
    ColliderBody::Of(*this).Insert(PhysicsWorld::Current());
    auto* rigidbody = gameObject().GetComponent<Rigidbody>();
    if (rigidbody != nullptr && rigidbody->isActiveAndEnabled() && rigidbody->attached_ == nullptr)
        ColliderBody::Attach(*rigidbody, *this);
}

void Collider::OnDisable() {
    if (body_->rigidbody != nullptr) {
        body_->rigidbody->attached_ = nullptr;
        body_->rigidbody = nullptr;
        body_->dynamic = false;
    }
    body_->Remove();
    PhysicsWorld* in = PhysicsWorld::IfAny();
    if (in == nullptr)
        return;
    PhysicsWorld& world = *in;
    const auto involved = [this](const TriggerContact& contact) {
        return contact.trigger == this || contact.other == this;
    };
    std::erase_if(world.contacts, involved);
    // UpdateTriggers may be walking these: they are blanked, not taken out.
    for (TriggerContact& pair : world.overlapping)
        if (involved(pair))
            pair = TriggerContact{};
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_ != nullptr ? body_->rigidbody : nullptr;
}

bool Collider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                         float& distance) const {
    Vector3 unit;
    float reach = 0.0f;
    if (!Ray(origin, direction, maxDistance, unit, reach))
        return false;
    ColliderBody& body = ColliderBody::Of(*this);
    body.Sync();
    Vector3 normal;
    return RayShape(body, origin, unit, reach, distance, normal);
}

void Collider::WorldBounds(Vector3& min, Vector3& max) const {
    ColliderBody::Of(*this).Sync();
    btVector3 low;
    btVector3 high;
    body_->body.getCollisionShape()->getAabb(body_->body.getWorldTransform(), low, high);
    min = FromBt(low);
    max = FromBt(high);
}

// ---- rigid bodies ---------------------------------------------------------------------------------------

Rigidbody::~Rigidbody() {
    if (attached_ != nullptr && attached_->body_ != nullptr)
        attached_->body_->rigidbody = nullptr;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z))
        return;
    if (mode == ForceMode::Impulse)
        velocity += force / std::max(1e-3f, mass);
    else
        force_ += force;
}

void Rigidbody::OnEnable() {
    auto* collider = gameObject().GetComponent<Collider>();
    if (attached_ == nullptr && collider != nullptr && collider->isActiveAndEnabled() &&
        collider->body_ != nullptr && collider->body_->rigidbody == nullptr)
        ColliderBody::Attach(*this, *collider);
}

void Rigidbody::OnDisable() {
    if (attached_ == nullptr)
        return;
    ColliderBody& body = *attached_->body_;
    attached_ = nullptr;
    body.rigidbody = nullptr;
    body.SetMode();
}

// ---- queries --------------------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    Vector3 unit;
    float reach = 0.0f;
    if (!Ray(origin, direction, maxDistance, unit, reach))
        return false;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    CastRay(world, origin, unit, reach, mask, true);
    return HandOut(world.found, std::span<RaycastHit>(&hit, 1), ToHit) == 1;
}

int32_t Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                            LayerMask mask, std::span<RaycastHit> results) {
    Vector3 unit;
    float reach = 0.0f;
    if (results.empty() || !Ray(origin, direction, maxDistance, unit, reach))
        return 0;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    CastRay(world, origin, unit, reach, mask, false);
    return HandOut(world.found, results, ToHit);
}

namespace {
int32_t Sweep(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
              LayerMask mask, bool nearestOnly, std::span<RaycastHit> results) {
    Vector3 unit;
    float reach = 0.0f;
    if (results.empty() || !(radius >= 0.0f) || !std::isfinite(radius) ||
        !Ray(origin, direction, maxDistance, unit, reach) || !(reach > 0.0f))
        return 0;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    world.found.clear();
    world.probeShape.setUnscaledRadius(std::max(kThinnest, radius));
    btTransform from;
    from.setIdentity();
    from.setOrigin(ToBt(origin));
    btTransform to;
    to.setIdentity();
    to.setOrigin(ToBt(origin + unit * reach));
    SweepCollector collector(reach, mask, nearestOnly, world.found);
    world.dynamics.convexSweepTest(&world.probeShape, from, to, collector);
    return HandOut(world.found, results, ToHit);
}
}  // namespace

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask) {
    return Sweep(origin, radius, direction, maxDistance, mask, true, std::span<RaycastHit>(&hit, 1)) == 1;
}

int32_t Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                               float maxDistance, LayerMask mask, std::span<RaycastHit> results) {
    return Sweep(origin, radius, direction, maxDistance, mask, false, results);
}

int32_t Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                               std::span<Collider*> results) {
    if (results.empty() || !(radius >= 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) ||
        !std::isfinite(center.y) || !std::isfinite(center.z))
        return 0;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    std::vector<Found>& found = world.found;
    found.clear();
    const Vector3 lo = center - Vector3(radius);
    const Vector3 hi = center + Vector3(radius);
    WalkBox(world, lo, hi, [&](const ColliderBody& body) {
        const float distance = SurfaceDistance(body, center);
        if (distance <= radius && Accepts(body, mask))
            found.push_back(
                {distance, Vector3(0.0f), Vector3(0.0f), body.owner, static_cast<int32_t>(found.size())});
    });
    return HandOut(world.found, results, [](const Found& f) { return f.collider; });
}

// ---- steps ----------------------------------------------------------------------------------------------

void Physics::SyncTransforms() {
    PhysicsWorld::Current().Sync();
}

void Physics::Simulate(float seconds) {
    PhysicsWorld* in = PhysicsWorld::IfAny();
    if (in == nullptr || !(seconds > 0.0f) || !std::isfinite(seconds))
        return;
    PhysicsWorld& world = *in;
    world.Sync();
    bool moving = false;
    for (ColliderBody* body : world.bodies)
        if (body->rigidbody != nullptr && body->rigidbody->isActiveAndEnabled()) {
            ColliderBody::Step(*body, seconds, world.gravity);
            moving = moving || body->dynamic;
        }
    if (!moving)
        return;
    world.dynamics.stepSimulation(seconds, 0, seconds);
    for (ColliderBody* body : world.bodies)
        if (body->rigidbody != nullptr)
            ColliderBody::Land(*body);
    world.syncedChanges = Transform::placementChanges();
}

void Physics::UpdateTriggers() {
    PhysicsWorld* in = PhysicsWorld::IfAny();
    if (in == nullptr)
        return;
    PhysicsWorld& world = *in;
    world.Sync();
    // Every pair first, without telling anyone: the listeners may change the world.
    world.overlapping.clear();
    for (ColliderBody* body : world.bodies) {
        Collider& trigger = *body->owner;
        if (!trigger.isTrigger || !ColliderBody::Live(trigger))
            continue;
        world.found.clear();
        TouchCollector collector(body->body, LayerMask{}, TriggerFilter, world.found);
        world.dynamics.contactTest(&body->body, collector);
        for (const Found& found : world.found)
            world.overlapping.push_back({&trigger, found.collider, true});
    }
    std::vector<TriggerContact>& contacts = world.contacts;
    for (TriggerContact& contact : contacts)
        contact.seen = false;
    // A pair a listener's work removed (a collider switched off) drops out of `overlapping` as it goes.
    for (size_t i = 0; i < world.overlapping.size(); ++i) {
        const TriggerContact pair = world.overlapping[i];
        if (pair.trigger == nullptr)
            continue;
        const auto known = std::find_if(contacts.begin(), contacts.end(), [&](const TriggerContact& c) {
            return c.trigger == pair.trigger && c.other == pair.other;
        });
        if (known != contacts.end()) {
            known->seen = true;
            continue;
        }
        contacts.push_back(pair);
        Collider* other = pair.other;
        TellListeners(*pair.trigger,
                      [other](ITriggerListener& listener) { listener.OnTriggerEnter(*other); });
    }
    // Pairs a listener's work removed are gone already; the others that stopped overlapping leave now.
    for (size_t i = 0; i < contacts.size();) {
        if (contacts[i].seen) {
            ++i;
            continue;
        }
        const TriggerContact ended = contacts[i];
        contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(i));
        TellListeners(*ended.trigger,
                      [&ended](ITriggerListener& listener) { listener.OnTriggerExit(*ended.other); });
    }
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity;
}

}  // namespace Orvane::Engine
