/*
 * Builds weapon views in code from boxes and capsules. WeaponShapeOf gives the measures, and
 * BuildWeaponView hangs the model, grips and barrel points under the root, adds the components the
 * type needs and stores them in the WeaponView's fields. A table pairs each listed type with a
 * builder that takes only the root, and RegisterWeaponViewTemplates hands these to the template
 * system. The model has to be the root's first child, because WeaponView finds it by that
 * position.
 */
#include "Features/Views/WeaponModels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Features/Views/SprayVisualSize.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::Views {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;
using Game::WeaponType;

Engine::Transform* Point(GameObject& parent, std::string name, const Vector3& at) {
    GameObject* point = GameObject::Create(std::move(name), &parent.transform());
    point->transform().SetLocalPosition(at);
    return &point->transform();
}

// Decides only where the left hand's two grip points go. A type not listed counts as one-handed.
bool TwoHanded(WeaponType type) {
    switch (type) {
        case WeaponType::Bat:
        case WeaponType::Shotgun:
        case WeaponType::SniperRifle:
        case WeaponType::SuperSniper:
        case WeaponType::RocketLauncher:
        case WeaponType::AutoGrenadeLauncher:
        case WeaponType::Flamethrower:
        case WeaponType::LaserGun:
        case WeaponType::GravityGun:
        case WeaponType::Minigun:
            return true;
        default:
            return false;
    }
}

// Weapons whose sound runs while they fire.
bool HasLoopSound(WeaponType type) {
    return type == WeaponType::Minigun || type == WeaponType::Flamethrower || type == WeaponType::LaserGun;
}

// Weapons that fire projectiles: their shot plays a short kick sequence.
bool FiresProjectiles(WeaponType type) {
    // Lists the exceptions, so a type added to the enum gets the shot sequence and the kick unless
    // it is named here.
    switch (type) {
        case WeaponType::None:
        case WeaponType::Fist:
        case WeaponType::Knuckles:
        case WeaponType::Bat:
        case WeaponType::ScrapSword:
        case WeaponType::Flamethrower:
        case WeaponType::LaserGun:
            return false;
        default:
            return true;
    }
}

constexpr float ShotSequenceSeconds = 0.12f;
constexpr float ShotKickDistance = 0.08f;

// The shot sequence seen: the model jumps back along the barrel and eases forward again while it plays.
class ShotKick final : public Engine::Component {
public:
    Engine::Handle<Engine::AnimationSequence> sequence;
    Engine::Transform* model = nullptr;

protected:
    void LateUpdate() override {
        const Engine::AnimationSequence* played = sequence.Get();
        if (played == nullptr || model == nullptr)
            return;
        // The floor keeps the division below defined when the duration is zero.
        const float duration = std::max(played->duration, 1e-3f);
        // The share of the kick still to go: 0.03 s into a 0.12 s sequence leaves 0.75, which puts
        // the model at z -0.06. A complete sequence gives 0, the rest position.
        const float left = played->IsComplete() ? 0.0f : 1.0f - std::clamp(played->elapsed() / duration, 0.0f, 1.0f);
        const Vector3 at{0.0f, 0.0f, -ShotKickDistance * left};
        // Writes only on a change, so a weapon at rest does not touch its transform each frame.
        // The whole local position is set, so an offset given to the model elsewhere would be
        // lost.
        if (model->localPosition() != at)
            model->SetLocalPosition(at);
    }
};

// A flame jet from the barrel along the weapon's forward; it waits for the spray to start it.
Engine::ParticleSystem* Spray(GameObject& root, std::string name, float front, const Color& color) {
    GameObject* object = GameObject::Create(std::move(name), &root.transform());
    object->transform().SetLocalPosition({0.0f, 0.0f, front});
    auto* spray = object->AddComponent<Engine::ParticleSystem>();
    spray->playOnAwake = false;
    spray->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The cone's angle and the emission rate are not set here; SprayVisualSize::UpdateScale writes
    // them.
    spray->shape.shapeType = Engine::ParticleSystemShapeType::Cone;
    spray->loop = true;
    spray->startLifetime = 0.9f;
    spray->startSpeed = 4.0f;
    spray->startSize = 0.5f;
    spray->startColor = color;
    return spray;
}

// Bakes the type into a function of the root alone, so the table can hold one plain function
// pointer per type.
template <WeaponType Type>
void BuildModelOf(GameObject& root) {
    BuildWeaponView(root, Type);
}

// The size must match the number of rows: too many do not compile, but too few would leave entries
// with a null builder to be registered. The type stands twice in a row, and both must agree, or a
// key would build another weapon's model.
constexpr std::array<std::pair<WeaponType, Engine::Templates::BuiltInFactory>, 18> Builders{{
    {WeaponType::None, &BuildModelOf<WeaponType::None>},
    {WeaponType::Fist, &BuildModelOf<WeaponType::Fist>},
    {WeaponType::Knuckles, &BuildModelOf<WeaponType::Knuckles>},
    {WeaponType::Bat, &BuildModelOf<WeaponType::Bat>},
    {WeaponType::ScrapSword, &BuildModelOf<WeaponType::ScrapSword>},
    {WeaponType::Grenade, &BuildModelOf<WeaponType::Grenade>},
    {WeaponType::Pistol, &BuildModelOf<WeaponType::Pistol>},
    {WeaponType::DualRevolver, &BuildModelOf<WeaponType::DualRevolver>},
    {WeaponType::Uzi, &BuildModelOf<WeaponType::Uzi>},
    {WeaponType::Shotgun, &BuildModelOf<WeaponType::Shotgun>},
    {WeaponType::SniperRifle, &BuildModelOf<WeaponType::SniperRifle>},
    {WeaponType::SuperSniper, &BuildModelOf<WeaponType::SuperSniper>},
    {WeaponType::RocketLauncher, &BuildModelOf<WeaponType::RocketLauncher>},
    {WeaponType::AutoGrenadeLauncher, &BuildModelOf<WeaponType::AutoGrenadeLauncher>},
    {WeaponType::Flamethrower, &BuildModelOf<WeaponType::Flamethrower>},
    {WeaponType::LaserGun, &BuildModelOf<WeaponType::LaserGun>},
    {WeaponType::GravityGun, &BuildModelOf<WeaponType::GravityGun>},
    {WeaponType::Minigun, &BuildModelOf<WeaponType::Minigun>},
}};

}  // namespace

// The switch has no default, so a compiler can warn when a new type is left out; the last return
// covers values outside the enum. Entries without a fourth value are not round.
WeaponShape WeaponShapeOf(WeaponType type) {
    constexpr Color Metal{0.2f, 0.2f, 0.23f, 1.0f};
    constexpr Color Wood{0.55f, 0.36f, 0.18f, 1.0f};
    switch (type) {
        case WeaponType::None:
        case WeaponType::Fist:
        case WeaponType::Knuckles:
            return {0.0f, 0.0f, Metal};
        case WeaponType::Bat:
            return {0.9f, 0.09f, Wood};
        case WeaponType::ScrapSword:
            return {0.95f, 0.07f, {0.6f, 0.62f, 0.66f, 1.0f}};
        case WeaponType::Grenade:
            return {0.14f, 0.14f, {0.3f, 0.4f, 0.2f, 1.0f}, true};
        case WeaponType::Pistol:
        case WeaponType::DualRevolver:
            return {0.3f, 0.08f, Metal};
        case WeaponType::Uzi:
            return {0.4f, 0.1f, Metal};
        case WeaponType::Shotgun:
            return {0.8f, 0.1f, Wood};
        case WeaponType::SniperRifle:
        case WeaponType::SuperSniper:
            return {1.1f, 0.08f, Metal};
        case WeaponType::RocketLauncher:
        case WeaponType::AutoGrenadeLauncher:
            return {1.0f, 0.2f, {0.3f, 0.38f, 0.25f, 1.0f}, true};
        case WeaponType::Flamethrower:
            return {0.8f, 0.16f, {0.75f, 0.3f, 0.1f, 1.0f}, true};
        case WeaponType::LaserGun:
        case WeaponType::GravityGun:
            return {0.7f, 0.14f, {0.3f, 0.7f, 0.9f, 1.0f}};
        case WeaponType::Minigun:
            return {0.9f, 0.22f, Metal, true};
    }
    return {0.0f, 0.0f, Metal};
}

// Registration uses this same function, so a key built here matches a registered one. Two types
// with the same tag would share a key.
std::string WeaponViewTemplate(WeaponType type) {
    return "Weapons/" + std::string(Game::WeaponTypeToTag(type));
}

void BuildWeaponView(GameObject& root, WeaponType type) {
    const WeaponShape shape = WeaponShapeOf(type);
    auto* view = root.AddComponent<WeaponView>();
    // The model first: it is what a stun or a death hides.
    GameObject* model = GameObject::Create("Model", &root.transform());
    // With no length the model object stays empty but still exists. Without it the first point
    // made below would become the first child, and stuns and deaths would hide that instead.
    if (shape.length > 0.0f) {
        // Back end at the grip, a little behind the hand.
        ShapeRenderer::CreatePart(
            *model, "Body", shape.round ? ShapeRenderer::Shape::Capsule : ShapeRenderer::Shape::Box,
            {0.0f, 0.0f, shape.length * 0.5f - 0.08f},
            {shape.thickness * 1.4f, shape.thickness * 1.4f, shape.length}, shape.color);
        // Centred one thickness down and two high, so it hangs from the barrel's axis: for a
        // thickness of 0.1 it reaches from y 0 to -0.2.
        ShapeRenderer::CreatePart(*model, "Grip", ShapeRenderer::Shape::Box, {0.0f, -shape.thickness, 0.0f},
                                  {shape.thickness, shape.thickness * 2.0f, shape.thickness}, shape.color);
    }
    // The second gun is part of the same model, so it hides and kicks together with the first. Its
    // x of -0.45 has to match OffhandBulletOrigin below.
    if (type == WeaponType::DualRevolver)
        ShapeRenderer::CreatePart(
            *model, "Offhand", ShapeRenderer::Shape::Box, {-0.45f, 0.0f, shape.length * 0.5f - 0.08f},
            {shape.thickness * 1.4f, shape.thickness * 1.4f, shape.length}, shape.color);
    // The front end of the body. A shotgun 0.8 long is centred at 0.32, so it runs from -0.08 to
    // 0.72, and its barrel points sit at 0.72.
    const float front = shape.length - 0.08f;
    view->rightHandle = Point(root, "RightHandle", {0.0f, 0.0f, 0.0f});
    // Halfway along the length for two-handed weapons, 0.4 for the shotgun; otherwise at the
    // root's origin, where the right grip is too.
    view->leftHandle = Point(root, "LeftHandle", {0.0f, 0.0f, TwoHanded(type) ? shape.length * 0.5f : 0.0f});
    view->rightArmHandle = Point(root, "RightArmHandle", {0.0f, 0.0f, 0.0f});
    view->leftArmHandle =
        Point(root, "LeftArmHandle", {0.0f, 0.0f, TwoHanded(type) ? shape.length * 0.5f : 0.0f});
    // The points hang from the root and not from the model, so neither the shot's kick nor hiding
    // the model affects them.
    view->bulletOrigin = Point(root, "BulletOrigin", {0.0f, 0.0f, front});
    view->muzzleOrigin = Point(root, "MuzzleOrigin", {0.0f, 0.0f, front});
    view->shellOrigin = Point(root, "ShellOrigin", {0.0f, shape.thickness, shape.length * 0.3f});
    view->laserTr = view->muzzleOrigin;
    // The same transform that ShotKick moves. The kick sets only its position, so a rotation given
    // to it is kept.
    view->spinTransform = &model->transform();
    // Setting this field is what makes HasOffhandBarrel true.
    if (type == WeaponType::DualRevolver)
        view->offhandBulletOrigin = Point(root, "OffhandBulletOrigin", {-0.45f, 0.0f, front});
    if (type == WeaponType::Flamethrower) {
        view->sprayParticleSystem = Spray(root, "Spray", front, {1.0f, 0.5f, 0.1f, 0.9f});
        view->abilitySprayParticleSystem = Spray(root, "AbilitySpray", front, {0.35f, 0.6f, 1.0f, 0.9f});
        view->sprayVisualSize = root.AddComponent<SprayVisualSize>();
        // Both sprays are sized together, so whichever one SprayParticleSystem picks already has
        // the current angle and rate.
        view->sprayVisualSize->emissionParticles = {view->sprayParticleSystem,
                                                    view->abilitySprayParticleSystem};
    }
    if (FiresProjectiles(type)) {
        // One sequence serves two sides: WeaponView::PlayShotSequence starts it, and ShotKick
        // reads its progress to move the model.
        auto* sequence = root.AddComponent<Engine::AnimationSequence>();
        sequence->duration = ShotSequenceSeconds;
        view->shotSequenceAnimation = sequence;
        auto* kick = root.AddComponent<ShotKick>();
        kick->sequence = sequence;
        kick->model = &model->transform();
    }
    auto* animator = root.AddComponent<Engine::Animator>();
    for (const char* trigger : {"Shot", "ShotLeft", "DoubleShot"})
        animator->AddParameter(trigger, Engine::AnimatorParameterType::Trigger);
    animator->AddParameter("SpeedMult", Engine::AnimatorParameterType::Float, 1.0f);
    // Off until the view is taken from the pool or its state is updated; OnGet and UpdateState
    // switch it on.
    animator->SetEnabled(false);
    view->animator = animator;
    // For other types loopSound stays null, which the view's sound methods check for.
    if (HasLoopSound(type)) {
        view->loopSound = root.AddComponent<Engine::AudioSource>();
        view->loopSound->loop = true;
    }
    view->reloadSound = root.AddComponent<Engine::AudioSource>();
}

void RegisterWeaponViewTemplates() {
    for (const auto& [type, builder] : Builders)
        Engine::Templates::RegisterBuiltIn(WeaponViewTemplate(type), builder);
}

}  // namespace Orvane::Features::Views
