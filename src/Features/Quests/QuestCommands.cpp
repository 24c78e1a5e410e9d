/*
 * Drives the quests from commands and from the frame update. CreateQuestCommand makes the quests
 * of the table; after that, each frame drops completed quests from the running bin and, when game
 * properties have changed, issues the command that raises the progress of condition quests. The
 * repositories are looked up on first use, and work that needs a missing one is left out.
 */
#include "Features/Quests/QuestCommands.h"

#include <algorithm>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/Location/ActionPointSubsystem.h"
#include "Features/Quests/Private/QuestConsoleCommands.h"
#include "Features/Quests/QuestRepository.h"

namespace Orvane::Features::Quests {

void InitLocationActionPoints(Core::GameContext& ctx) {
    Location::InitActionPoints(ctx);
}

namespace {
// Repositories are set up after the subsystems started: they are looked up when first needed.
template <class T>
T* Lazy(T*& cached, Core::GameContext& ctx) {
    // Only a found repository is kept; after a null result the next call looks again.
    if (cached == nullptr)
        cached = ctx.Find<T>();
    return cached;
}
}  // namespace

void QuestCreateCommandRunner::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
}

void QuestCreateCommandRunner::Run(CreateQuestCommand, Core::GameContext& ctx) {
    InitLocationActionPoints(ctx);
    if (Lazy(repository, ctx) == nullptr)
        return;
    Core::KeyBin<QuestStaticData*>& table = *repository->staticData;
    // Running the command twice makes no second model, as Create returns the one already held for
    // a key.
    for (int32_t i = 0; i < table.iteration.length; ++i)
        repository->Create(ctx, *Core::GetByIndex(table, i));
}

void QuestsUpdateStatesCommandRunner::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
}

void QuestUpdateConditionSystem::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
}

void QuestUpdateConditionSystem::Run(UpdateQuestConditionsCommand, Core::GameContext& ctx) {
    if (Lazy(repository, ctx) == nullptr || Lazy(properties, ctx) == nullptr)
        return;
    // Cleared before the pass, so a change marked while progress is being set isn't lost and
    // brings another pass.
    properties->Dirty = false;
    const Core::MultiKeyBin<QuestConditionStep*>& steps = *repository->conditionSteps;
    for (int32_t k = 0; k < steps.elems.length; ++k) {
        const Core::List<QuestConditionStep*>& list = *Core::GetValueByIndex(steps, k);
        for (int32_t i = 0; i < list.length; ++i) {
            QuestConditionStep& step = *list.data[i];
            QuestModel* quest = nullptr;
            if (!Core::TryGet(*repository->models, Core::StringHash(step.questKey), quest))
                continue;
            const double count = properties->GetValue(step.conditionProperty);
            // With progress at 3, a count of 5 raises it to 5 and a count of 2 leaves it at 3.
            if (quest->progress() < count)
                quest->SetProgress(count);
        }
    }
}

void QuestsSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    AddQuestConsoleCommands(ctx);
}

void QuestsSubsystem::Dispose() {
    if (gameContext != nullptr)
        RemoveQuestConsoleCommands(*gameContext);
}

void QuestsSubsystem::OnUpdate(const Core::UpdateVars&) {
    if (Lazy(repository, *gameContext) == nullptr)
        return;
    Lazy(properties, *gameContext);
    Core::Bin<QuestModel*>& running = *repository->running;
    // Goes backwards so that a removal can't make the loop pass over a quest that moved into the
    // freed place.
    for (int32_t i = running.elems.length - 1; i >= 0; --i)
        if (running.elems.data[i]->data->completed->Value())
            Core::RemoveAt(running, i);
    // With no condition steps the mark stays set, so a step added later is still brought up to
    // date.
    if (properties != nullptr && properties->Dirty && repository->conditionSteps->elems.length > 0)
        Core::Execute(*gameContext, UpdateQuestConditionsCommand{});
}

}  // namespace Orvane::Features::Quests
