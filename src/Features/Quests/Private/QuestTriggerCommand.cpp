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
    // A handler may take itself out of the list (a goal reached): the next one then stands in its place.
    for (int32_t i = 0; i < list->length;) {
        IProgressHandler* handler = list->data[i];
        handler->AddProgress(command.progress, ctx);
        if (i < list->length && list->data[i] == handler)
            ++i;
    }
}

void QuestTriggerCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    if (handlers != nullptr)
        Core::Dispose(*handlers);
}

}  // namespace Orvane::Features::Quests
