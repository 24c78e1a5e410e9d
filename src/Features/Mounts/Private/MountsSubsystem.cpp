/*
 * Runs the ridden bikes and the hits they cause. Each frame MountsSubsystem pairs every bike with
 * the input at the same index, and Drive turns that input into speed, agent velocity, steering,
 * wheel roll, exhaust pulse and engine sound, then stores the pose in the model.
 * MountCollisionSystem separately drains the records queued by MountHitBox and answers each valid
 * one with a stun, damage and a sound. The Driving functions hold the arithmetic and keep no
 * state. Both systems fetch their bins in OnAwake and do nothing in OnUpdate before that.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Input/InputData.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/Private/MountDriving.h"
#include "Features/Mounts/Private/MountRunners.h"
#include "Features/Mounts/Private/MountView.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Sounds/SoundFeatureSettings.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Mounts {

namespace Driving {

float NextSpeed(float currentSpeed, float topSpeed, bool moving, float dt) {
    if (moving)
        return 0.95f * currentSpeed + 0.05f * topSpeed;
    const float k = std::clamp(2.0f * dt, 0.0f, 1.0f);
    return std::max(0.0f, currentSpeed + (0.0f - currentSpeed) * k);
}

// Moves a quarter of the way to the heading, which is first limited to 40 degrees either side. A
// heading of 90 from a straight wheel gives 10, then 17.5, and approaches 40.
float NextSteering(float angle, float heading) {
    return 0.75f * angle + 0.25f * std::clamp(heading, -40.0f, 40.0f);
}

// A triangle wave between 0 and 1 that repeats every 0.8 s, or every 0.4 s above speed 1. At time
// 0.6 and speed 0, t is 1.5, so the falling half gives 0.5.
float ExhaustPulse(float time, float currentSpeed) {
    const float m = currentSpeed > 1.0f ? 2.0f : 1.0f;
    const float t = time * 2.5f * m;
    const float phase = t - std::floor(t / 2.0f) * 2.0f;
    return phase <= 1.0f ? phase : 2.0f - phase;
}

// Angle in degrees, negative when the turn from one vector to the other runs against the axis.
// Forward (0, 0, 1) to (1, 0, 0) about (0, 1, 0) gives +90. A zero vector gives 0, so the steering
// straightens when there is no direction.
float SignedAngle(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (!(lengths > 1e-15f))
        return 0.0f;
    // Rounding can push the cosine slightly past 1, for which acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

// Returns zero for a vector too short to normalise, which avoids dividing by zero.
Engine::Vector3 Direction(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Engine::Vector3{0.0f};
}

// Compares the squared length, so a position within about 0.00001 of the origin counts as unset.
bool IsUnset(const Engine::Vector3& position) {
    return glm::dot(position, position) < 9.9999994e-11f;
}

// The null test must stay first, as the later ones read the target. A speed of exactly 1 does not
// count.
bool Counts(const Character::UnitCore* target, float bikeSpeed) {
    return target != nullptr && target->stunRecoverDuration <= 0.0f && target->Health() > 0.0 &&
           !target->IsPlayer() && bikeSpeed > 1.0f;
}

}  // namespace Driving

// OnUpdate calls this before Drive has checked the model, so a bike without one must be handled
// here.
float TopSpeed(Core::GameContext& ctx, const MountCore& bike) {
    return bike.model != nullptr ? bike.model->TopSpeed(ctx) : 0.0f;
}

double CollisionDamage(Core::GameContext& ctx, const MountCore& bike) {
    return bike.model != nullptr ? bike.model->CollisionDamage(ctx) : 0.0;
}

void MountsSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    bin = &ctx.GetBin<MountCore*>();
    inputs = &ctx.GetBin<Input::InputData>();
}

void MountsSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr || inputs == nullptr)
        return;
    // The shorter bin sets the count, so a bike without a matching input is not driven and neither
    // array is read past its end.
    const int32_t count = std::min(bin->elems.length, inputs->elems.length);
    if (count == 0)
        return;
    const auto* sounds = gameContext->Find<Sounds::SoundFeatureSettings>();
    const float sfxVolume = sounds != nullptr ? sounds->sfxVolume : 1.0f;
    for (int32_t i = 0; i < count; ++i) {
        MountCore& bike = *bin->elems.data[i];
        Drive(bike, inputs->elems.data[i], vars, TopSpeed(*gameContext, bike), sfxVolume);
    }
}

void MountsSubsystem::Drive(MountCore& bike, const Input::InputData& input, const Core::UpdateVars& vars,
                            float topSpeed, float sfxVolume) {
    if (bike.model == nullptr)
        return;
    MountModel& model = *bike.model;
    model.currentSpeed = Driving::NextSpeed(model.currentSpeed, topSpeed, input.isMoving, vars.dt);
    const float speed = model.currentSpeed;
    // The input supplies a direction and its length is discarded. With no direction the agent gets
    // zero velocity at once, while currentSpeed fades and still shapes the exhaust and the sound.
    const Engine::Vector3 d = Driving::Direction(input.velocity);
    if (bike.agent != nullptr)
        bike.agent->SetVelocity(d * speed);
    Engine::Transform& tr = bike.Transform();
    // Height is left out, so the distance counts ground covered and not climbing. lastRidden may
    // be overwritten only after this difference is taken.
    Engine::Vector3 moved = tr.position() - bike.lastRidden;
    moved.y = 0.0f;
    // The first ridden frame after getting on starts the count afresh.
    if (bike.lastRidden != Engine::Vector3{0.0f})
        bike.distance += glm::length(moved);
    bike.lastRidden = tr.position();
    const float heading = Driving::SignedAngle(tr.forward(), d, tr.up());
    bike.angle = Driving::NextSteering(bike.angle, heading);
    if (MountView* view = bike.mountView) {
        if (view->wheel != nullptr)
            view->wheel->SetLocalEulerAngles({0.0f, bike.angle, 0.0f});
        // The back wheel rolls the distance ridden: a wheel of radius 0.35 turns once per 2.2 m.
        if (view->rearWheel != nullptr)
            view->rearWheel->SetLocalEulerAngles({std::fmod(glm::degrees(bike.distance / 0.35f), 360.0f), 0.0f, 0.0f});
        // Swells the pipes by at most 3%, from scale 1 to 1.03.
        if (view->pipes != nullptr)
            view->pipes->SetLocalScale(Engine::Vector3{1.0f + 0.03f * Driving::ExhaustPulse(vars.time, speed)});
    }
    model.SetLastPosition(tr.position());
    model.SetLastRotation(tr.eulerAngles());
    if (MountView* view = bike.mountView; view != nullptr && view->audioSource != nullptr) {
        Engine::AudioSource& engine = *view->audioSource;
        if (!engine.isPlaying())
            engine.Play();
        // The zero test avoids a division by zero. Volume runs from 0.2 to 1 before the effects
        // setting and pitch from 0.5 to 2; at half the top speed they are 0.6 and 1.25.
        const float r = topSpeed > 0.0f ? std::clamp(speed / topSpeed, 0.0f, 1.0f) : 0.0f;
        engine.SetVolume((0.8f * r + 0.2f) * sfxVolume);
        engine.SetPitch(1.5f * r + 0.5f);
        engine.mute = false;
    }
}

void MountsSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
}

void MountCollisionSystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    collisionBin = &ctx.GetBin<MountCollisionData>();
}

void MountCollisionSystem::OnUpdate(const Core::UpdateVars&) {
    if (collisionBin == nullptr)
        return;
    // Handling a record may queue no new one in this frame: the triggers run in the physics step.
    for (int32_t i = 0; i < collisionBin->elems.length; ++i)
        Handle(collisionBin->elems.data[i]);
    // Rejected records are dropped too, so none is tried again next frame.
    Core::Clear(collisionBin->elems);
}

bool MountCollisionSystem::Handle(const MountCollisionData& collision) {
    MountCore* bike = collision.mount.Get();
    Character::UnitCore* target = collision.target.Get();
    if (bike == nullptr || target == nullptr || gameContext == nullptr)
        return false;
    // The agent's real velocity decides whether the hit counts, so a bike without an agent never
    // hits. The push below uses the model's speed instead.
    const float speed = bike->agent != nullptr ? glm::length(bike->agent->velocity()) : 0.0f;
    if (!Driving::Counts(target, speed))
        return false;
    const Engine::Transform* wheel = bike->mountView != nullptr ? bike->mountView->wheel : nullptr;
    // The push starts from the front wheel if there is one, else from the bike, and is kept level.
    // At a speed of 8 its length is 160.
    Engine::Vector3 away = target->Position() - (wheel != nullptr ? wheel->position() : bike->Position());
    away.y = 0.0f;
    const Engine::Vector3 push = Driving::Direction(away) * (bike->CurrentSpeed() * 20.0f);
    StatusEffects::ApplyStatusEffectCommand stun;
    stun.applyData = statusEffectApplyData;
    stun.target = target;
    stun.applyDirection = push;
    Core::Execute(*gameContext, stun);
    Shooting::ApplyDamageCommand hit;
    hit.source = bike->unitCore.Get();
    hit.target = target;
    hit.damageType = Character::DamageType::Range;
    hit.damageMultiplier = 1.0f;
    hit.allowKnockout = true;
    hit.shardsDamageMultiplier = 0.0f;
    hit.overrideDamage = CollisionDamage(*gameContext, *bike);
    Core::Execute(*gameContext, hit);
    Core::Execute(*gameContext, Game::PlaySoundCommand{{}, std::string(Keys::SoundKeys::MOUNTCOLLISION), 0});
    // Reached only by a hit that counted, so rejected records leave hits and lastHit unchanged.
    ++bike->hits;
    bike->lastHit = target;
    return true;
}

}  // namespace Orvane::Features::Mounts
