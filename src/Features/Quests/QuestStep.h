#pragma once

#include <string>

#include "Features/GameProperties/GamePropertyName.h"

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
