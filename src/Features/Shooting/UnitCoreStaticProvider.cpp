/*
 * Builds the game objects of the enemies and the character and runs the pools for them. BuildUnit
 * puts together view root, figure, hit ball and unit component, while the city enemy gets the same
 * frame with a rigid body and no figure. ReadData has to run before Provide, since the pools are
 * created from the keys it stores. Provide then publishes the pools, adds the console commands and
 * waits for the warm-up; Dispose takes the commands out before it disposes the pools.
 */
#include "Features/Shooting/UnitCoreStaticProvider.h"

#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/WhenAll.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Shooting/Private/FireConsoleCommands.h"
#include "Features/Shooting/Private/UnitConsoleCommands.h"

namespace Orvane::Features::Shooting {

using Character::CharacterCore;
using Character::FigureColors;
using Character::UnitCore;
using Character::WeaponLook;

namespace {
constexpr float BodyHeight = 1.8f;
// The ball hits land on: around the chest, as wide as the body is tall.
constexpr float HitRadius = BodyHeight / 2.0f;

// The body under the unit's view root: a figure standing on the ground, its animator and its hands.
template <class T>
T& BuildUnit(Engine::GameObject& root, const FigureColors& colors) {
    Engine::GameObject* viewRoot = Engine::GameObject::Create("ViewRoot", &root.transform());
    Engine::GameObject* body = Engine::GameObject::Create("Body", &viewRoot->transform());
    // The figure is placed by its middle: 1.8 / 2 lifts it by 0.9, which puts its feet at the
    // root's height.
    body->transform().SetLocalPosition({0.0f, BodyHeight / 2.0f, 0.0f});
    WeaponLook& weapon = Character::BuildFigure(*body, colors, BodyHeight);
    auto* animator = body->AddComponent<Engine::Animator>();
    animator->AddParameter(DamageTrigger, Engine::AnimatorParameterType::Trigger);
    animator->AddParameter(ReloadTrigger, Engine::AnimatorParameterType::Trigger);
    auto* ik = body->AddComponent<Engine::HandIK>();
    auto* hitBox = root.AddComponent<Engine::SphereCollider>();
    // Centre 0.9 and radius 0.9 make the ball reach from 0 to 1.8 above the root, the full height
    // of the body.
    hitBox->center = {0.0f, BodyHeight / 2.0f, 0.0f};
    hitBox->radius = HitRadius;
    auto* unit = root.AddComponent<T>();
    unit->col = hitBox;
    unit->root = &root.transform();
    unit->viewRoot = &viewRoot->transform();
    unit->animator = animator;
    unit->weaponIK = ik;
    // The figure exists already, so the view is marked present; BuildCityEnemyUnit leaves this
    // flag alone, as its view root starts empty.
    unit->hasView = true;
    // BuildFigure runs before the unit component exists, so the weapon's link back to its unit can
    // be set only now.
    weapon.unit = unit;
    return *unit;
}

// Enemies walk the city's mesh; the agent waits, off, until the unit leaves its pool.
void AddAgent(UnitCore& unit) {
    auto* agent = unit.gameObject().AddComponent<Engine::NavMeshAgent>();
    agent->SetEnabled(false);
    unit.agent = agent;
}
}  // namespace

void BuildEnemyUnit(Engine::GameObject& root) {
    AddAgent(BuildUnit<Enemies::EnemyCore>(root, Character::EnemyColors));
}

void BuildCityEnemyUnit(Engine::GameObject& root) {
    Engine::GameObject* viewRoot = Engine::GameObject::Create("ViewRoot", &root.transform());
    auto* hitBox = root.AddComponent<Engine::SphereCollider>();
    hitBox->center = {0.0f, BodyHeight / 2.0f, 0.0f};
    hitBox->radius = HitRadius;
    // Frozen until it is near the player or its group fights; the agent carries its height, so no
    // gravity pulls at it.
    auto* body = root.AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* unit = root.AddComponent<Enemies::EnemyCore>();
    unit->col = hitBox;
    unit->root = &root.transform();
    // Animator, weapon IK and hasView keep their defaults here, because there is no body yet to
    // take them from.
    unit->viewRoot = &viewRoot->transform();
    AddAgent(*unit);
}

void BuildCharacterUnit(Engine::GameObject& root) {
    // No AddAgent here: the character gets no nav mesh agent from this builder.
    BuildUnit<CharacterCore>(root, Character::CharacterColors);
}

UnitCoreStaticProvider::UnitCoreStaticProvider() = default;
UnitCoreStaticProvider::~UnitCoreStaticProvider() = default;

void UnitCoreStaticProvider::ReadData(const Engine::AssetNode& node) {
    enemyCore = node.String("enemyCore");
    characterCore = node.String("characterCore");
}

Engine::Task<void> UnitCoreStaticProvider::Provide(Core::GameContext& ctx) {
    enemies_ = std::make_unique<Core::ComponentPool<Enemies::EnemyCore>>(
        Core::ComponentReference<Enemies::EnemyCore>(enemyCore));
    characters_ = std::make_unique<Core::ComponentPool<CharacterCore>>(
        Core::ComponentReference<CharacterCore>(characterCore));
    // The context gets plain pointers while this provider keeps ownership. They are set before the
    // co_await, so code that runs during the warm-up already finds both pools.
    ctx.Set<Core::ComponentPool<Enemies::EnemyCore>>(enemies_.get());
    ctx.Set<Core::ComponentPool<CharacterCore>>(characters_.get());
    AddUnitConsoleCommands(ctx);
    AddFireConsoleCommands(ctx);
    co_await Engine::WhenAll(enemies_->WarmUp(ctx, true, EnemyWarmUp), characters_->WarmUp(ctx, false, 0));
}

void UnitCoreStaticProvider::Dispose(Core::GameContext& ctx) {
    RemoveUnitConsoleCommands(ctx);
    RemoveFireConsoleCommands(ctx);
    // Null when Provide never ran, in which case there is nothing to dispose.
    if (enemies_)
        enemies_->Dispose();
    if (characters_)
        characters_->Dispose();
}

}  // namespace Orvane::Features::Shooting
