/*
 * Owns the quest models and publishes them in the context's bins, where the other quest code finds
 * them. Setup has to provide the saved dictionary and Init the bins before Create can run.
 */
#include "Features/Quests/QuestRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::Quests {

void QuestRepository::Setup(Core::DataModel& root) {
    root.Create(quests, QuestsDataKey);
}

void QuestRepository::Init(Core::GameContext& ctx) {
    publications_.Slot<QuestRepository>(ctx, this);
    staticData = &ctx.GetKeyBin<QuestStaticData*>();
    running = &ctx.GetBin<QuestModel*>();
    models = &ctx.GetKeyBin<QuestModel*>();
    progressHandlers = &ctx.GetMultiKeyBin<IProgressHandler*>();
    conditionSteps = &ctx.GetMultiKeyBin<QuestConditionStep*>();
    balance = ctx.Get<QuestBalance>();
}

void QuestRepository::Dispose(Core::GameContext& ctx) {
    publications_.Withdraw();
    Core::Dispose(ctx.GetKeyBin<QuestModel*>());
}

QuestModel* QuestRepository::Create(Core::GameContext&, QuestStaticData& data) {
    const int32_t hash = Core::StringHash(data.key);
    QuestModel* model = nullptr;
    if (Core::TryGet(*models, hash, model))
        return model;
    // Each model has its own allocation, so the raw pointers in the bins stay valid when the
    // vector grows.
    model = owned_.emplace_back(std::make_unique<QuestModel>()).get();
    model->Init(&quests->GetOrCreate(data.key), &data, balance);
    publications_.ToKeyBin(*models, hash, model);
    // A completed or still waiting quest can be found by key but joins no other bin.
    if (!model->Running())
        return model;
    publications_.ToBin(*running, model);
    if (QuestStep* step = model->CurrentStep()) {
        // Filed under the trigger's hash, which is what a quest trigger command looks up. A
        // condition step is also filed below, for the property updates.
        Core::Add(*progressHandlers, Core::StringHash(step->Trigger), static_cast<IProgressHandler*>(model));
        if (auto* condition = dynamic_cast<QuestConditionStep*>(step))
            Core::Add(*conditionSteps, Core::StringHash(condition->npcKey), condition);
    }
    return model;
}

}  // namespace Orvane::Features::Quests
