#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Context/MultiKeyBin.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Quests {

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
