/*
 * Leads the player through the list of mini-quests one at a time. SetCurrentQuest turns the saved
 * index into the current quest, and Claim pays the reward, advances the index and calls it again.
 */
#include "Features/MiniQuest/MiniQuestsModel.h"

#include "Features/Mansion/MansionRepository.h"

namespace Orvane::Features::MiniQuest {

void AMiniQuest::Init(Core::GameContext&) {
    // Compares progress alone; CanClaim also asks for room in the mansion.
    canClaim.Value(model != nullptr && model->progress() >= goal);
}

bool MansionCanRecruit(Core::GameContext& ctx) {
    const Mansion::MansionModel* mansion = Mansion::MansionRepository::Find(ctx);
    return mansion != nullptr && mansion->CanRecruit();
}

void MiniQuestsModel::SetCurrentQuest(Core::GameContext& ctx) {
    if (!data->show->Value())
        return;
    const int32_t index = data->currentQuest->Value();
    if (index < 0 || static_cast<std::size_t>(index) >= staticData->miniQuests.size()) {
        currentQuest.Value(nullptr);
        return;
    }
    AMiniQuest* quest = staticData->miniQuests[static_cast<std::size_t>(index)].get();
    // Keeps a repeated call from initialising the running quest again.
    if (currentQuest.Value() == quest)
        return;
    // Init reads the progress through the model, so this comes first; the quest is made current
    // only once it is initialised.
    quest->model = this;
    quest->Init(ctx);
    currentQuest.Value(quest);
}

bool MiniQuestsModel::CanClaim(Core::GameContext& ctx) const {
    const AMiniQuest* quest = currentQuest.Value();
    return quest != nullptr && progress() >= quest->goal && MansionCanRecruit(ctx);
}

void MiniQuestsModel::Claim(Core::GameContext& ctx) {
    if (!CanClaim(ctx))
        return;
    AMiniQuest& quest = *currentQuest.Value();
    if (quest.reward)
        quest.reward->Apply(ctx);
    quest.Dispose(ctx);
    // Reset before the next quest is set, because its Init compares this progress with its own
    // goal.
    data->progress->Value(0.0);
    data->currentQuest->Value(data->currentQuest->Value() + 1);
    SetCurrentQuest(ctx);
}

void MiniQuestsModel::Info(Core::GameContext& ctx) {
    if (AMiniQuest* quest = currentQuest.Value())
        quest->Info(ctx);
}

}  // namespace Orvane::Features::MiniQuest
