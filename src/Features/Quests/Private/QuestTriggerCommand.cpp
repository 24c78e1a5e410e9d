#include "Features/Quests/Private/QuestTriggerCommand.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::Quests {

void QuestTriggerCommandRunner::OnStart(Core::GameContext& ctx) {
    handlers = &ctx.GetMultiKeyBin<IProgressHandler*>();
}

void QuestTriggerCommandRunner::Run(QuestTriggerCommand command, Core::GameContext& ctx) {
    if (handlers == nullptr)
        OnStart(ctx);
    Core::List<IProgressHandler*>* list = nullptr;
    if (!Core::TryGet(*handlers, command.questTrigger, list))
        return;
    for (int32_t i = 0; i < list->length; ++i)
        list->data[i]->AddProgress(command.progress, ctx);
}

void QuestTriggerCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    if (handlers != nullptr)
        Core::Dispose(*handlers);
}

}  // namespace Orvane::Features::Quests
