#pragma once

#include "Features/AI/AiBrain.h"

namespace Orvane::Features::Character {
class CharacterCore;
}

namespace Orvane::Features::AiBehaviour {

using AI::AiUnitCore;
using AI::BrainContext;

// The player is the closest hostile unit of an enemy; without one every range test fails.
class ClosestEnemySensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext& ctx) override;
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;

private:
    Core::Bin<Character::CharacterCore*>* characterBin_ = nullptr;
};

// The nearest quest NPC.
class ClosestNPCSensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext& ctx) override;
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

// Rouses the group when one of it notices the player or is hurt near home, and counts the aggression
// down; marks whether the unit is attacking and moving.
class AggressionSensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext& ctx) override { ctx_ = &ctx; }
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

// A calm enemy heals 10 % of its maximum health a second.
class EnemyRegenSensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext&) override {}
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;
};

// A prop heals by its Regen stat a second, even while attacked.
class PropRegenSensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext&) override {}
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;
};

// Kept for brains that list it; it does nothing.
class HealthBarSensor final : public AI::BaseSensor {
public:
    float onMapDistance = 600.0f;
    void Init(Core::GameContext&) override {}
    void Process(AiUnitCore&, BrainContext&, float) override {}
};

// Companions: the nearest living enemy.
class CompanionClosestEnemySensor final : public AI::BaseSensor {
public:
    void Init(Core::GameContext& ctx) override;
    void Process(AiUnitCore& unit, BrainContext& context, float dt) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

}  // namespace Orvane::Features::AiBehaviour
