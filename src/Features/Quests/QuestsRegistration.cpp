#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Quests/QuestCommands.h"
#include "Features/Quests/QuestRepository.h"
#include "Features/Quests/QuestTriggerCommand.h"
#include "Features/Quests/QuestsPresenter.h"

namespace Orvane::Features::Quests {

void RegisterQuests() {
    Core::TypeRegistry<Core::DataProvider>::Register<QuestRepositoryProvider>("QuestRepositoryProvider");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestCreateCommandRunner>("QuestCreateCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestsUpdateStatesCommandRunner>(
        "QuestsUpdateStatesCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestUpdateConditionSystem>("QuestUpdateConditionSystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestTriggerCommandRunner>("QuestTriggerCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestsSubsystem>("QuestsSubsystem");
    Core::TypeRegistry<UI::BasePresenter>::Register<QuestsPresenter>("QuestsPresenter");
    Engine::Templates::RegisterBuiltIn(QuestsPresenter::WindowTemplate, &BuildQuestsWindow);
}

}  // namespace Orvane::Features::Quests
