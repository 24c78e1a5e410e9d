/*
 * Assembles a bike out of simple shapes and reports the units it runs into. BuildBikeView makes
 * one child view per tier under the root, leaves the first one active and lends its parts to the
 * root's view. Each tier also gets a trigger box whose MountHitBox looks up the unit behind an
 * entering collider and queues a MountCollisionData record. The hit itself is worked out later,
 * when MountCollisionSystem empties that bin. A hit box ignores contacts until Init has given it
 * the context and the bike.
 */
#include "Features/Mounts/Private/MountView.h"

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Mounts/Private/MountCore.h"

namespace Orvane::Features::Mounts {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;
using Shape = ShapeRenderer::Shape;

constexpr Color Tyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color Chrome{0.72f, 0.74f, 0.78f, 1.0f};
constexpr Color Saddle{0.22f, 0.14f, 0.1f, 1.0f};
// Each tier rides a brighter paint on a longer frame.
constexpr Color TierPaint[BikeViewTiers] = {
    {0.78f, 0.1f, 0.62f, 1.0f}, {0.12f, 0.36f, 0.78f, 1.0f}, {0.92f, 0.68f, 0.1f, 1.0f}};
// Multiplies the lengthwise sizes and offsets, while widths and heights stay equal across tiers.
// The frame is 1.3 * 1.5 = 1.95 long on the first tier and 1.3 * 1.8 = 2.34 on the last.
constexpr float TierLength[BikeViewTiers] = {1.5f, 1.65f, 1.8f};

Engine::Transform& Point(GameObject& parent, std::string name, const Vector3& at) {
    GameObject* point = GameObject::Create(std::move(name), &parent.transform());
    point->transform().SetLocalPosition(at);
    return point->transform();
}

// A wheel is its own pivot, so steering turns it about its centre.
Engine::Transform& Wheel(GameObject& parent, std::string name, float z) {
    // The pivot's height is half of the 0.7 tyre, so the wheel just touches the bike's local
    // ground. MountsSubsystem::Drive rolls the wheel with the same 0.35 as its radius, so change
    // them together.
    Engine::Transform& pivot = Point(parent, std::move(name), {0.0f, 0.35f, z});
    ShapeRenderer::CreatePart(pivot.gameObject(), "Tyre", Shape::Box, Vector3{0.0f}, {0.18f, 0.7f, 0.7f}, Tyre);
    ShapeRenderer::CreatePart(pivot.gameObject(), "Hub", Shape::Box, Vector3{0.0f}, {0.22f, 0.2f, 0.2f}, Chrome);
    return pivot;
}

MountView& Tier(GameObject& root, int32_t index) {
    GameObject* object = GameObject::Create("Tier" + std::to_string(index + 1), &root.transform());
    const float length = TierLength[index];
    // Distance from the bike's middle to each wheel centre: 0.72 * 1.5 = 1.08 on the first tier.
    const float axle = 0.72f * length;
    auto* view = object->AddComponent<MountView>();
    view->tr = &object->transform();
    ShapeRenderer::CreatePart(*object, "Frame", Shape::Box, {0.0f, 0.62f, 0.0f}, {0.42f, 0.36f, 1.3f * length},
                              TierPaint[index]);
    ShapeRenderer::CreatePart(*object, "Tank", Shape::Box, {0.0f, 0.86f, 0.25f * length}, {0.5f, 0.24f, 0.6f * length},
                              TierPaint[index]);
    ShapeRenderer::CreatePart(*object, "Saddle", Shape::Box, {0.0f, 0.84f, -0.28f * length}, {0.3f, 0.1f, 0.55f},
                              Saddle);
    // The bars share their height and forward offset with the two handle points below, which sit
    // at 0.35 to either side, just inside the bars' half width of 0.375.
    ShapeRenderer::CreatePart(*object, "Bars", Shape::Box, {0.0f, 1.1f, 0.58f * length}, {0.75f, 0.06f, 0.06f},
                              Chrome);
    view->wheel = &Wheel(*object, "FrontWheel", axle);
    view->rearWheel = &Wheel(*object, "RearWheel", -axle);
    view->pipes = &Point(*object, "Pipes", {0.24f, 0.42f, -0.45f * length});
    // The capsule is laid down on its own child object, so its long axis runs along the bike while
    // the pivot stays unrotated for the exhaust pulse to scale.
    ShapeRenderer::CreatePart(view->pipes->gameObject(), "Pipe", Shape::Capsule, Vector3{0.0f}, {0.12f, 0.8f, 0.12f},
                              Chrome)
        .transform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    view->playerSeat = &Point(*object, "PlayerSeat", {0.0f, 0.2f, -0.3f * length});
    view->leftHandle = &Point(*object, "LeftHandle", {-0.35f, 1.1f, 0.58f * length});
    view->rightHandle = &Point(*object, "RightHandle", {0.35f, 1.1f, 0.58f * length});
    // The engine loop is prepared here but not started; Drive plays it and sets its volume and
    // pitch.
    auto* engine = object->AddComponent<Engine::AudioSource>();
    engine->SetClip(&Engine::AudioClips::Get("Mounts/Engine"));
    engine->loop = true;
    view->audioSource = engine;
    // What the bike runs into: a box ahead of the front wheel, wider than the bike, since the walkers
    // it rides at step aside at the last moment.
    GameObject& front = Point(*object, "HitBox", {0.0f, 0.6f, axle + 0.4f}).gameObject();
    auto* zone = front.AddComponent<Engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {2.4f, 1.4f, 2.2f};
    view->mountHitBox = front.AddComponent<MountHitBox>();
    return *view;
}

}  // namespace

void MountHitBox::Init(Core::GameContext& ctx, MountCore& bike) {
    gameContext = &ctx;
    collisionMap = &ctx.GetKeyBin<Character::UnitCore*>();
    mountCore = &bike;
}

void MountHitBox::OnTriggerEnter(Engine::Collider& other) {
    // A trigger can fire on a hit box that was never given a bike, such as before Init; such
    // contacts are dropped.
    if (gameContext == nullptr || collisionMap == nullptr)
        return;
    if (Character::UnitCore* unit = Shooting::FindUnit(*collisionMap, &other))
        Core::Add(gameContext->GetBin<MountCollisionData>(), MountCollisionData{unit, mountCore});
}

void BuildBikeView(GameObject& root) {
    auto* view = root.AddComponent<MountView>();
    view->tr = &root.transform();
    for (int32_t i = 0; i < BikeViewTiers; ++i) {
        MountView& tier = Tier(root, i);
        // Tiers are added in index order, so childViews[i] is the tier built from TierPaint[i] and
        // TierLength[i].
        tier.gameObject().SetActive(i == 0);
        view->childViews.push_back(&tier);
    }
    // The main view shows no part of its own: its grips, seat and wheel are the first tier's until a
    // tier is chosen, and its hit box has no zone, so only the shown tier's box counts a hit.
    MountView& first = *view->childViews.front();
    // These pointers are shared, not copied parts: turning the root view's wheel turns the first
    // tier's. The root's audioSource stays null here, and Drive skips the engine sound for a view
    // without one.
    view->leftHandle = first.leftHandle;
    view->rightHandle = first.rightHandle;
    view->playerSeat = first.playerSeat;
    view->wheel = first.wheel;
    view->rearWheel = first.rearWheel;
    view->pipes = first.pipes;
    view->mountHitBox = root.AddComponent<MountHitBox>();
}

}  // namespace Orvane::Features::Mounts
