#pragma once

#include <string>

#include "Core/Boot/SceneProvider.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/AiUnitCore.h"

// A companion's pieces for the city's streets: its combat unit, the provider that publishes it and the
// pointer over it. They live apart from the crew's folder because the unit is a character's kind, and
// the character's folder already reaches the crew through the inventory. Nothing in the game puts a
// companion unit in the streets yet; whoever does adds it to a brain.
namespace Orvane::Features::Companions {

class CompanionModel;
class CompanionPointer;

// A companion in the world: it fights with its model's Damage stat and keeps its health in the model's
// saved "health". Without a model it has neither.
class CompanionCore final : public Character::AiUnitCore {
public:
    std::string key;
    CompanionModel* model = nullptr;
    Engine::Handle<CompanionPointer> pointer;

    double Damage() const override;
    double Health() const override;
    void Health(double health) override;
    bool Aggressive() const override { return aggressive_; }
    void Aggressive(bool value) override { aggressive_ = value; }
    float AggressionTime() const override { return aggressionTime_; }
    void AggressionTime(float seconds) override { aggressionTime_ = seconds; }

private:
    bool aggressive_ = false;
    float aggressionTime_ = 0.0f;
};

// Publishes its core in the bin of companion cores and among the AI's companions (AI::Companions), where
// the companion brains keep their distance from each other; takes it out of both when it goes.
class CompanionProvider final : public Core::SceneProvider<CompanionCore> {
public:
    CompanionCore* core = nullptr;

    CompanionCore* GetData() override { return core; }
    void Register(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

// A fast-list predicate: the companion unit of one model.
struct Equal {
    const CompanionModel* model = nullptr;

    bool Check(const CompanionCore* val) const { return val != nullptr && val->model == model; }
};

}  // namespace Orvane::Features::Companions
