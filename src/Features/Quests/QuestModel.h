#pragma once

#include <string>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Quests/QuestDataModel.h"
#include "Features/Quests/QuestStaticData.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Quests {

class QuestBalance final : public Core::BaseBalance {};

// One quest of the quest line at run time.
class QuestModel final : public Core::BaseModel<QuestDataModel, QuestStaticData, QuestBalance>,
                         public IProgressHandler {
public:
    double progress() const { return data->progress->Value(); }
    int32_t step() const { return data->step->Value(); }
    const std::string& icon() const { return staticData->icon; }
    const std::string& questName() const { return staticData->questName; }

    // The current step, or nullptr when the quest has none at its saved index.
    QuestStep* CurrentStep() const;
    // Running: started (by default or by the quest it waited for) and not completed.
    bool Running() const;

    void AddProgress(double amount, Core::GameContext& ctx) override;
    void SetProgress(double value) { data->progress->Value(value); }

    // Grants what the quest gives on completion: `alternativeReward` when present (also when empty),
    // else `reward`, each applied in order.
    void GrantReward(Core::GameContext& ctx) const;

    // The current step's description key formatted with the progress and the step's goal; empty when the
    // quest has no current step.
    std::string GetDescription() const;
};

}  // namespace Orvane::Features::Quests
