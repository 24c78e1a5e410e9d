#include "Features/Character/UnitFigure.h"

#include <string>
#include <vector>

#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitCore.h"

namespace Orvane::Features::Character {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;
using Shape = ShapeRenderer::Shape;

// The proportions of a person 1.8 units tall, scaled to the figure's height.
constexpr float ModelHeight = 1.8f;
constexpr float LegLength = 0.85f;
constexpr float TorsoLength = 0.62f;
constexpr float HeadSize = 0.34f;
constexpr float ArmLength = 0.6f;
constexpr float Shoulder = 0.36f;
// The right arm is raised forward to hold what the person carries.
constexpr float RaisedArm = 80.0f;

// Length, thickness and colour of what a weapon type shows in the hand; a length of 0 shows nothing.
struct HeldLook {
    float length;
    float thickness;
    Color color;
    bool round = false;
};

HeldLook HeldLookOf(Game::WeaponType type) {
    using Game::WeaponType;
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

}  // namespace

WeaponLook& BuildFigure(GameObject& body, const FigureColors& colors, float height) {
    // Built in the proportions of a person of the model's height, scaled as a whole.
    GameObject* figure = GameObject::Create("Figure", &body.transform());
    figure->transform().SetLocalScale(Vector3(height / ModelHeight));
    GameObject& root = *figure;
    const float hips = -ModelHeight * 0.5f + LegLength;
    const float shoulders = hips + TorsoLength - 0.08f;
    for (const float side : {-1.0f, 1.0f})
        ShapeRenderer::CreatePart(root, "Leg", Shape::Box, {side * 0.13f, hips - LegLength * 0.5f, 0.0f},
                                  {0.22f, LegLength, 0.24f}, colors.trousers);
    ShapeRenderer::CreatePart(root, "Torso", Shape::Box, {0.0f, hips + TorsoLength * 0.5f, 0.0f},
                              {0.56f, TorsoLength, 0.3f}, colors.shirt);
    ShapeRenderer::CreatePart(root, "Head", Shape::Sphere,
                              {0.0f, hips + TorsoLength + 0.04f + HeadSize * 0.5f, 0.0f}, Vector3(HeadSize),
                              colors.skin);
    ShapeRenderer::CreatePart(root, "LeftArm", Shape::Box, {-Shoulder, shoulders - ArmLength * 0.5f, 0.0f},
                              {0.16f, ArmLength, 0.16f}, colors.shirt);

    // The right arm turns at the shoulder; the hand and what it holds turn with it.
    GameObject* arm = GameObject::Create("RightArm", &root.transform());
    arm->transform().SetLocalPosition({Shoulder, shoulders, 0.0f});
    arm->transform().SetLocalEulerAngles({-RaisedArm, 0.0f, 0.0f});
    ShapeRenderer::CreatePart(*arm, "Sleeve", Shape::Box, {0.0f, -ArmLength * 0.5f, 0.0f},
                              {0.16f, ArmLength, 0.16f}, colors.shirt);
    ShapeRenderer::CreatePart(*arm, "Hand", Shape::Sphere, {0.0f, -ArmLength, 0.0f}, Vector3(0.15f),
                              colors.skin);
    ShapeRenderer& held = ShapeRenderer::CreatePart(*arm, "Weapon", Shape::Box, {0.0f, -ArmLength, 0.0f},
                                                    Vector3(0.0f), colors.skin);
    auto* weapon = held.gameObject().AddComponent<WeaponLook>();
    weapon->shape = &held;
    WeaponLook::Shape(Game::WeaponType::None, held);
    return *weapon;
}

void PaintFigure(GameObject& body, const Color& color) {
    std::vector<ShapeRenderer*> parts;
    body.GetComponentsInChildren(parts, true);
    for (ShapeRenderer* part : parts)
        part->color = color;
}

void WeaponLook::Shape(Game::WeaponType type, ShapeRenderer& shape) {
    const HeldLook look = HeldLookOf(type);
    shape.SetEnabled(look.length > 0.0f);
    shape.shape = look.round ? Shape::Capsule : Shape::Box;
    // Along the arm, which points forward: the hand grips it near its back end.
    shape.size = {look.thickness, look.length, look.thickness * 1.4f};
    shape.color = look.color;
    shape.transform().SetLocalPosition({0.0f, -ArmLength + 0.1f - look.length * 0.5f, 0.0f});
}

void WeaponLook::LateUpdate() {
    const Game::WeaponType type = unit != nullptr ? unit->Weapon.type : Game::WeaponType::None;
    if (set_ && type == shown_)
        return;
    shown_ = type;
    set_ = true;
    if (shape != nullptr)
        Shape(type, *shape);
}

}  // namespace Orvane::Features::Character
