/*
 * Assembles a training dummy from the ordinary enemy unit, then replaces its stats, fixes its
 * health, paints it and gives it a post and a cone of vision. The enemy reads its stats through a
 * pointer into the TrainingDummy component on the same object, so the two have to live together.
 * Publishing comes last, when the dummy is complete, and OnDestroy withdraws it.
 */
#include "Features/Shooting/Private/TrainingDummy.h"

#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Shooting/Private/PlayerAimSubsystem.h"
#include "Features/Shooting/UnitCoreStaticProvider.h"

namespace Orvane::Features::Shooting {

namespace {
const Engine::Color Straw{0.85f, 0.72f, 0.38f, 1.0f};
const Engine::Color Wood{0.45f, 0.3f, 0.15f, 1.0f};

// Spawn makes one Stat from each row. A type left out has no entry in the dummy's map.
constexpr std::pair<Core::StatType, double> DummyStats[] = {
    {Core::StatType::Damage, TrainingDummy::HitBackDamage},
    {Core::StatType::CritChance, 0.0},
    {Core::StatType::CritMult, 200.0},
    {Core::StatType::Defense, 0.0},
    {Core::StatType::AttackRange, 2.0},
    {Core::StatType::AttackRate, 1.0},
    {Core::StatType::AdditionalAttackSpeed, 1.0},
};
}  // namespace

TrainingDummy* TrainingDummy::Spawn(Core::GameContext& ctx, const Engine::Vector3& position) {
    Engine::GameObject* root = Engine::GameObject::Create("TrainingDummy");
    // Must run before the EnemyCore lookup below, whose result is used without a null check.
    BuildEnemyUnit(*root);
    auto* dummy = root->AddComponent<TrainingDummy>();
    auto* unit = root->GetComponent<Enemies::EnemyCore>();
    dummy->unit = unit;
    for (const auto& [type, value] : DummyStats) {
        // The map holds bare pointers while owned_ keeps the stats alive. Each Stat has its own
        // allocation, so its address stays valid when the vector grows.
        dummy->owned_.push_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
        int32_t slot = 0;
        Core::Add(dummy->stats, static_cast<int32_t>(type), dummy->owned_.back().get(), slot);
    }
    unit->stats = &dummy->stats;
    unit->health = StartHealth;
    unit->isIndestructible = true;
    root->transform().SetPosition(position);
    // Straw body on a wooden post.
    Character::PaintFigure(unit->viewRoot->gameObject(), Straw);
    Engine::GameObject* post = Engine::GameObject::Create("Post", &root->transform());
    // Half the box's height of 0.1, so a box centred on this point spans 0 to 0.1 above the root.
    post->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    auto* base = post->AddComponent<Engine::ShapeRenderer>();
    base->shape = Engine::ShapeRenderer::Shape::Box;
    base->size = {1.0f, 0.1f, 1.0f};
    base->color = Wood;
    Engine::GameObject* watch = Engine::GameObject::Create("ConeOfVision", &root->transform());
    // Just above the ground, so that the rays pass over it.
    watch->transform().SetLocalPosition({0.0f, 0.06f, 0.0f});
    dummy->cone = watch->AddComponent<ConeOfVision>();
    dummy->cone->visionRadius = WatchRadius;
    dummy->cone->visionAngle = WatchAngle;
    // Both masks hold layer 0 alone, so the layer by itself cannot tell an obstacle from a target.
    dummy->cone->obstacleMask = Engine::LayerMask::Of({0});
    dummy->cone->targetMask = Engine::LayerMask::Of({0});
    dummy->cone->unitsOnly = true;
    dummy->cone->owner = unit;
    dummy->published_.ToBin(ctx.GetBin<Enemies::EnemyCore*>(), unit);
    return dummy;
}

}  // namespace Orvane::Features::Shooting
