/*
 * Combines a quest's table entry, which is only read here, with its saved data, which takes the
 * changes. The saved step index selects the step whose description and goal are shown. Step
 * effects run in list order, and the caller decides when.
 */
#include "Features/Quests/QuestModel.h"

#include "Core/Pools/ListPool.h"
#include "Engine/Text/CompositeFormat.h"
#include "Features/GameReward/RewardsExtensions.h"

namespace Orvane::Features::Quests {

void QuestStep::AddTempEffects(Core::GameContext& ctx) const {
    for (const auto& effect : temporaryEffects)
        effect->Apply(ctx);
}

void QuestStep::RemoveTempEffect(Core::GameContext& ctx) const {
    for (const auto& effect : temporaryEffects)
        effect->Remove(ctx);
}

void QuestStep::Effect(Core::GameContext& ctx) const {
    for (const auto& effect : persistentEffects)
        effect->Apply(ctx);
}

void QuestModel::GrantReward(Core::GameContext& ctx) const {
    const std::vector<GameReward::Reward>& granted =
        staticData->alternativeReward ? *staticData->alternativeReward : staticData->reward;
    // A copy from the pool, as the rewards belong to the table.
    auto list = Core::ListPool<GameReward::Reward>::Rent();
    for (const GameReward::Reward& reward : granted)
        Core::Add(*list, reward);
    // Every reward is constructed before the first is applied; the list itself is then handed over
    // to Apply.
    for (GameReward::Reward& reward : *list)
        reward->Construct(ctx);
    GameReward::Apply(std::move(list), ctx);
}

QuestStep* QuestModel::CurrentStep() const {
    const int32_t index = step();
    // With three steps, indexes 0 to 2 give a step, while 3 or -1 gives nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= staticData->steps.size())
        return nullptr;
    return staticData->steps[static_cast<std::size_t>(index)].get();
}

bool QuestModel::Running() const {
    return (staticData->activeByDefault || data->active->Value()) && !data->completed->Value();
}

void QuestModel::AddProgress(double amount, Core::GameContext&) {
    // Progress isn't capped at the goal here: 4 plus 3 is stored as 7 even when the goal is 5.
    data->progress->Value(data->progress->Value() + amount);
}

std::string QuestModel::GetDescription() const {
    const QuestStep* current = CurrentStep();
    if (current == nullptr)
        return {};
    return Engine::FormatText(current->description, progress(), current->Goal());
}

}  // namespace Orvane::Features::Quests
