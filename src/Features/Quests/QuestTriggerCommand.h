#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Context/MultiKeyBin.h"

namespace Orvane::Features::Quests {

// Whoever waits for progress of a trigger: quest steps and other goals, filed under the trigger's hash.
class IProgressHandler {
public:
    virtual ~IProgressHandler() = default;
    virtual void AddProgress(double progress, Core::GameContext& ctx) = 0;
};

// Progress for everything that waits for a trigger (a kind of enemy killed, of object broken, ...).
struct QuestTriggerCommand : Core::ICommand {
    // The string hash of the trigger key.
    int32_t questTrigger = 0;
    double progress = 0.0;
};

// Hands each trigger's progress to the handlers filed under it, in filing order; a trigger nobody waits
// for is dropped.
class QuestTriggerCommandRunner final : public Core::CommandRunnerSubsystem<QuestTriggerCommand>,
                                        public Core::IStart {
public:
    Core::MultiKeyBin<IProgressHandler*>* handlers = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void Run(QuestTriggerCommand command, Core::GameContext& ctx) override;
    void Dispose() override;
};

}  // namespace Orvane::Features::Quests
