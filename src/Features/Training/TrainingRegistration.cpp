/*
 * Registers the training feature with the shared registries: the balance provider, two subsystems,
 * the window with its builder, and the builders of the two row templates. The row keys come from
 * TrainingPresenter's constants, so the registered names cannot drift from the presenter's. The
 * window and rows are not built here, as their builders are passed as function pointers.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Training/CreateTrainingCommand.h"
#include "Features/Training/InitializeUpgradesCommand.h"
#include "Features/Training/Private/TrainingBalanceProvider.h"
#include "Features/Training/Private/TrainingPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Training {

void RegisterTraining() {
    Core::TypeRegistry<Core::DataProvider>::Register<TrainingBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<TrainingCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InitializeUpgradesSubsystem>();
    UI::RegisterWindow<TrainingPresenter>(&BuildTrainingWindow);
    Engine::Templates::RegisterBuiltIn(TrainingPresenter::StatItemKey, &BuildTrainingStat);
    Engine::Templates::RegisterBuiltIn(TrainingPresenter::TierItemKey, &BuildTrainingTier);
}

}  // namespace Orvane::Features::Training
