#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Features/GameProperties/GamePropertyName.h"
#include "Features/Quests/QuestEffect.h"

namespace Orvane::Features::Quests {

// One task of a quest, as far as its quest reads it: what it says, how much it asks and which trigger
// brings it progress.
class QuestStep {
public:
    virtual ~QuestStep() = default;

    // A localisation key; formatted with the progress as {0} and the goal as {1}.
    std::string description;
    // The key whose hash files the running quest among the progress handlers.
    std::string Trigger;

    virtual double Goal() const { return goal; }

    double goal = 0.0;
    // Applied while the step runs (again when it restarts at start-up), removed when it ends.
    std::vector<std::unique_ptr<AQuestEffect>> temporaryEffects;
    // Applied when the step ends and at every start-up after it; never removed.
    std::vector<std::unique_ptr<AQuestEffect>> persistentEffects;

    // Each in list order.
    void AddTempEffects(Core::GameContext& ctx) const;
    void RemoveTempEffect(Core::GameContext& ctx) const;
    void Effect(Core::GameContext& ctx) const;
};

// A step done when a game property reaches its goal: progress follows the property's count.
class QuestConditionStep final : public QuestStep {
public:
    double conditionGoal = 0.0;
    GameProperties::IntGamePropertyName conditionProperty;
    std::string npcKey;
    // The quest this step belongs to.
    std::string questKey;

    double Goal() const override { return conditionGoal; }
};

}  // namespace Orvane::Features::Quests
