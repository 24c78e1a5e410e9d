#include "Features/Quests/QuestModel.h"

#include "Engine/Text/CompositeFormat.h"

namespace Orvane::Features::Quests {

QuestStep* QuestModel::CurrentStep() const {
    const int32_t index = step();
    if (index < 0 || static_cast<std::size_t>(index) >= staticData->steps.size())
        return nullptr;
    return staticData->steps[static_cast<std::size_t>(index)].get();
}

bool QuestModel::Running() const {
    return (staticData->activeByDefault || data->active->Value()) && !data->completed->Value();
}

void QuestModel::AddProgress(double amount, Core::GameContext&) {
    data->progress->Value(data->progress->Value() + amount);
}

std::string QuestModel::GetDescription() const {
    const QuestStep* current = CurrentStep();
    if (current == nullptr)
        return {};
    return Engine::FormatText(current->description, progress(), current->Goal());
}

}  // namespace Orvane::Features::Quests
