#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"

namespace Orvane::Features::GameProperties {
class GamePropertiesRepository;
}

namespace Orvane::Features::Quests {

class QuestRepository;

// Creates the location's quest characters and the quests of the quest table.
struct CreateQuestCommand : Core::ICommand {};
// Asks the quests to refresh their state.
struct QuestUpdateStateCommand : Core::ICommand {};
// Brings the condition steps' progress up to their game properties.
struct UpdateQuestConditionsCommand : Core::ICommand {};

class QuestCreateCommandRunner final : public Core::CommandRunnerSubsystem<CreateQuestCommand>,
                                       public Core::IStart {
public:
    QuestRepository* repository = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void Run(CreateQuestCommand command, Core::GameContext& ctx) override;
};

// Changes nothing: the quests keep their state themselves.
class QuestsUpdateStatesCommandRunner final : public Core::CommandRunnerSubsystem<QuestUpdateStateCommand>,
                                              public Core::IStart {
public:
    QuestRepository* repository = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void Run(QuestUpdateStateCommand, Core::GameContext&) override {}
};

// Raises every condition quest's progress to its property's count when that is higher (progress never
// falls), and clears the properties' dirty mark.
class QuestUpdateConditionSystem final : public Core::CommandRunnerSubsystem<UpdateQuestConditionsCommand>,
                                         public Core::IStart {
public:
    QuestRepository* repository = nullptr;
    GameProperties::GamePropertiesRepository* properties = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void Run(UpdateQuestConditionsCommand, Core::GameContext& ctx) override;
};

// The quest line's frame step: asks for a condition update while the game properties changed and a
// condition step runs, and takes completed quests out of the running bin.
class QuestsSubsystem final : public Core::Subsystem<>,
                              public Core::IAwake,
                              public Core::IUpdate,
                              public Core::IDisposable {
public:
    QuestRepository* repository = nullptr;
    GameProperties::GamePropertiesRepository* properties = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

// Where the quest feature starts the location's action points; the location feature provides them.
void InitLocationActionPoints(Core::GameContext& ctx);

}  // namespace Orvane::Features::Quests
