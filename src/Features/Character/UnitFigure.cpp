/*
 * Builds a blocky person out of simple shapes, in model units around its middle, and scales the
 * whole to the wanted height. BuildFigure makes the parts and returns the WeaponLook that hangs on
 * the raised right arm; BuildBodyView builds on that result, adding grips, an animator and IK for
 * the view. DressFigure and PaintFigure recolour parts later by walking the renderers below a
 * body. WeaponLook reshapes the held weapon in LateUpdate when its unit's weapon type changes.
 */
#include "Features/Character/UnitFigure.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitCore.h"
#include "Features/Views/ArmAimIK.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponModels.h"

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
// Also places the hand, the held weapon and the grip points, so all of them move with it.
constexpr float ArmLength = 0.6f;
// Half the torso's 0.56 plus half an arm's 0.16 makes 0.36, so the arms touch its sides without
// overlap.
constexpr float Shoulder = 0.36f;
// The right arm is raised forward to hold what the person carries.
constexpr float RaisedArm = 80.0f;

}  // namespace

// BuildBodyView depends on the nesting made here: it climbs through parent() from the returned
// look to the arm, and from the arm to the figure.
WeaponLook& BuildFigure(GameObject& body, const FigureColors& colors, float height) {
    // Built in the proportions of a person of the model's height, scaled as a whole.
    GameObject* figure = GameObject::Create("Figure", &body.transform());
    // A height of 0.9 gives a scale of 0.5, so the sizes below stay in model units.
    figure->transform().SetLocalScale(Vector3(height / ModelHeight));
    GameObject& root = *figure;
    // The origin is the middle of the body: feet at -0.9, hips at -0.05, shoulders at 0.49.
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
    // An unturned arm hangs straight down; 80 degrees leaves it 10 short of level.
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

void DressFigure(GameObject& body, const FigureColors& colors) {
    std::vector<ShapeRenderer*> parts;
    body.GetComponentsInChildren(parts, true);
    for (ShapeRenderer* part : parts) {
        // The names must match those given in BuildFigure. The held weapon matches none, so it
        // keeps the colour of its type.
        const std::string& name = part->gameObject().name();
        if (name == "Leg")
            part->color = colors.trousers;
        else if (name == "Torso" || name == "LeftArm" || name == "Sleeve")
            part->color = colors.shirt;
        else if (name == "Head" || name == "Hand")
            part->color = colors.skin;
    }
}

void BuildBodyView(GameObject& root) {
    constexpr float Height = 1.8f;
    GameObject* body = GameObject::Create("Body", &root.transform());
    // The figure is centred on its origin, so raising it by half its height, 0.9, puts the feet at
    // the root's.
    body->transform().SetLocalPosition({0.0f, Height / 2.0f, 0.0f});
    WeaponLook& look = BuildFigure(*body, CharacterColors, Height);
    // The held weapon is the pooled view; the figure's own look stays empty.
    look.unit = nullptr;
    Engine::Transform& arm = *look.transform().parent();
    // Weapons point out along the raised arm from the hand.
    const Engine::Quaternion alongArm = glm::angleAxis(glm::radians(90.0f), Vector3(1.0f, 0.0f, 0.0f));
    const auto grip = [&](std::string name, Engine::Transform& parent, const Vector3& at) {
        GameObject* point = GameObject::Create(std::move(name), &parent);
        point->transform().SetLocalPosition(at);
        // A quarter turn about X carries local +Z to -Y, the way the arm runs from shoulder to
        // hand, so what points along +Z points out past the hand.
        point->transform().SetLocalRotation(alongArm);
        return &point->transform();
    };
    auto* view = root.AddComponent<Views::UnitView>();
    view->rightHand = grip("RightHand", arm, {0.0f, -ArmLength, 0.0f});
    view->weaponAttachment = grip("WeaponAttachment", arm, {0.0f, -ArmLength, 0.0f});
    Engine::Transform& figure = *arm.parent();
    // The same sums as in BuildFigure; both must change together or the left grip leaves the arm.
    const float hips = -ModelHeight * 0.5f + LegLength;
    const float shoulders = hips + TorsoLength - 0.08f;
    // The left arm is one box with no pivot of its own, so this point hangs on the figure, at the
    // box's lower end: 0.49 - 0.6 = -0.11.
    view->leftHand = grip("LeftHand", figure, {-Shoulder, shoulders - ArmLength, 0.0f});
    auto* rightAim = arm.gameObject().AddComponent<Views::ArmAimIK>();
    rightAim->shoulderBone = &arm;
    view->rightArmAimIK = rightAim;
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->AddParameter("weaponType", Engine::AnimatorParameterType::Int);
    animator->AddParameter("weaponTypeFloat", Engine::AnimatorParameterType::Float);
    animator->AddParameter("changeWeapon", Engine::AnimatorParameterType::Trigger);
    animator->AddParameter("dead", Engine::AnimatorParameterType::Bool);
    // What the unit's hits and reloads play.
    animator->AddParameter("damage", Engine::AnimatorParameterType::Trigger);
    animator->AddParameter("Rel", Engine::AnimatorParameterType::Trigger);
    // A stun's flinch and its hold.
    animator->AddParameter("stun", Engine::AnimatorParameterType::Trigger);
    animator->AddParameter("inStun", Engine::AnimatorParameterType::Bool);
    // The fighting stance, and the blend into it.
    animator->AddParameter("inBattle", Engine::AnimatorParameterType::Bool);
    animator->AddParameter("inBattleFloat", Engine::AnimatorParameterType::Float);
    view->animator = animator;
    view->weaponIK = root.AddComponent<Engine::HandIK>();
}

void PaintFigure(GameObject& body, const Color& color) {
    std::vector<ShapeRenderer*> parts;
    body.GetComponentsInChildren(parts, true);
    // Takes in the held weapon too, whose own colour comes back when WeaponLook next reshapes it.
    for (ShapeRenderer* part : parts)
        part->color = color;
}

void WeaponLook::Shape(Game::WeaponType type, ShapeRenderer& shape) {
    const Views::WeaponShape look = Views::WeaponShapeOf(type);
    shape.SetEnabled(look.length > 0.0f);
    shape.shape = look.round ? Shape::Capsule : Shape::Box;
    // Along the arm, which points forward: the hand grips it near its back end.
    shape.size = {look.thickness, look.length, look.thickness * 1.4f};
    shape.color = look.color;
    // Puts the near end 0.1 behind the hand: a length of 0.5 gives a centre of -0.75 and a span
    // from -0.5 to -1, with the hand at -0.6.
    shape.transform().SetLocalPosition({0.0f, -ArmLength + 0.1f - look.length * 0.5f, 0.0f});
}

void WeaponLook::LateUpdate() {
    const Game::WeaponType type = unit != nullptr ? unit->Weapon.type : Game::WeaponType::None;
    // set_ lets the first pass through even when the type equals what shown_ starts with.
    if (set_ && type == shown_)
        return;
    shown_ = type;
    set_ = true;
    if (shape != nullptr)
        Shape(type, *shape);
}

}  // namespace Orvane::Features::Character
