#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/MultiKeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Quests/QuestModel.h"

namespace Orvane::Features::Quests {

inline constexpr std::string_view QuestsDataKey = "quests";

// The main quest line: the saved state of every quest of the table, by quest key.
class QuestRepository final : public Core::IModelRepository<QuestModel> {
public:
    Core::DicDataModel<QuestDataModel>* quests = nullptr;
    Core::KeyBin<QuestStaticData*>* staticData = nullptr;
    // The running quests.
    Core::Bin<QuestModel*>* running = nullptr;
    // Every created quest, by the hash of its key.
    Core::KeyBin<QuestModel*>* models = nullptr;
    Core::MultiKeyBin<IProgressHandler*>* progressHandlers = nullptr;
    // Condition steps of the running quests, by the hash of their character's key.
    Core::MultiKeyBin<QuestConditionStep*>* conditionSteps = nullptr;
    QuestBalance* balance = nullptr;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The quest of one table entry over its saved state (created when missing); a running quest joins
    // the running bin and waits for its current step's trigger. The model already made for that key
    // when there is one.
    QuestModel* Create(Core::GameContext& ctx, QuestStaticData& data);

private:
    std::vector<std::unique_ptr<QuestModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

using QuestRepositoryProvider = Core::ModelRepositoryProvider<QuestRepository, QuestModel>;

}  // namespace Orvane::Features::Quests
