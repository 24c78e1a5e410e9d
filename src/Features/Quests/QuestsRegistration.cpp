/*
 * Makes the quest feature known to the rest of the game: its repository provider, its command
 * runners and subsystems, its window and its entry in the heads-up display. The widget code
 * reaches a quest through the QuestWidgetSource specialisation here, which has to stand above
 * RegisterQuests, where the widget is registered for QuestModel.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Quests/QuestCommands.h"
#include "Features/Quests/QuestRepository.h"
#include "Features/Quests/QuestTriggerCommand.h"
#include "Features/Quests/QuestsPresenter.h"
#include "Features/UI/HUDQuestWidget.h"
#include "Game/UI/WindowRegistry.h"

// What the heads-up display's quest widget shows of a running quest.
template <>
struct Orvane::Features::UI::QuestWidgetSource<Orvane::Features::Quests::QuestModel> {
    using Quest = Orvane::Features::Quests::QuestModel;
    // Progress and Step hand out references into the quest's own data, so that data must be set
    // and must outlive whoever subscribes; the texts below are returned by value.
    static Core::ISubscribable<double>& Progress(Quest& quest) { return *quest.data->progress; }
    static Core::ISubscribable<int32_t>& Step(Quest& quest) { return *quest.data->step; }
    static std::string Icon(const Quest& quest) { return quest.icon(); }
    static std::string Name(const Quest& quest) { return quest.questName(); }
    static std::string Description(Quest& quest) { return quest.GetDescription(); }
};

namespace Orvane::Features::Quests {

void RegisterQuests() {
    UI::RegisterQuestWidget<QuestModel>();
    Core::TypeRegistry<Core::DataProvider>::Register<QuestRepositoryProvider>("QuestRepositoryProvider");
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestsUpdateStatesCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestUpdateConditionSystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestTriggerCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<QuestsSubsystem>();
    UI::RegisterWindow<QuestsPresenter>(&BuildQuestsWindow);
}

}  // namespace Orvane::Features::Quests
