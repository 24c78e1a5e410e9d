#pragma once

#include <string>
#include <vector>

#include "Features/Character/AiUnitCore.h"
#include "Features/Enemies/IEnemySpawn.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::AI {
class AiBrain;
}
namespace Orvane::Features::GameReward {
class ISpecialDropProvider;
}

namespace Orvane::Features::Enemies {

struct PatrolData;

// An enemy made by a spawner; training dummies are enemies too. Its health is its own, not saved. Its
// aggression is its spawn's, so that one hit rouses the whole group; without a spawn it stays calm.
class EnemyCore final : public Character::AiUnitCore, public Minimap::IMapElement {
public:
    // Seconds of aggression a hit gives per enemy of the spawn.
    static constexpr float AggressionSecondsPerEnemy = 5.0f;

    double damage = 0.0;
    double health = 0.0;
    IEnemySpawn* spawn = nullptr;
    // What runs it while it is in the world.
    AI::AiBrain* brain = nullptr;
    const PatrolData* patrolData = nullptr;
    GameReward::ISpecialDropProvider* specialDrop = nullptr;
    bool isRanged = false;
    bool special = false;
    bool recruit = false;
    bool isDummy = false;
    // The key of its looks; whether a hit's flash is on them now, and their colours under it.
    std::string viewKey;
    bool hitFlashing = false;
    std::vector<glm::vec4> flashBase;
    // Extent (x, z) of the area it spawned in; patrols stay inside it.
    Engine::Vector3 spawnSize{0.0f};
    // The damage meter over a training dummy.
    Engine::Handle<Engine::Component> dummyBar;
    // The minimap holds its marker.
    bool onMap = false;

    double Damage() const override { return damage; }
    double Health() const override { return health; }
    void Health(double value) override { health = value; }
    bool IsBoss() const override { return isBoss; }
    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return UnitCore::Position(); }
    Engine::Quaternion Rotation() const override;

    bool Aggressive() const override { return spawn != nullptr && spawn->Aggressive(); }
    void Aggressive(bool value) override {
        if (spawn != nullptr)
            spawn->Aggressive(value);
    }
    float AggressionTime() const override { return spawn != nullptr ? spawn->AggressionTime() : 0.0f; }
    void AggressionTime(float seconds) override {
        if (spawn != nullptr)
            spawn->AggressionTime(seconds);
    }
    void UpdateAggressionTime() override {
        if (spawn != nullptr)
            AggressionTime(static_cast<float>(spawn->Amount()) * AggressionSecondsPerEnemy);
    }

    using UnitCore::ApplyDamage;
    void ApplyDamage(Core::GameContext& ctx) override {
        UnitCore::ApplyDamage(ctx);
        UpdateAggressionTime();
    }

protected:
    bool RemovesBarOnDeath() const override { return true; }
};

}  // namespace Orvane::Features::Enemies
