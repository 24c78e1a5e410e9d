/*
 * Enters the coffee shop's config provider, command runner, window and item template into the
 * registries that create them by type or key.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"
#include "Features/EliteTraining/EliteTrainingConfig.h"
#include "Features/EliteTraining/Private/EliteTrainingPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::EliteTraining {

void RegisterEliteTraining() {
    Core::TypeRegistry<Core::DataProvider>::Register<EliteTrainingConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<EliteTrainingCreateCommandRunner>();
    UI::RegisterWindow<EliteTrainingPresenter>(&BuildEliteTrainingWindow);
    // Registered under the presenter's own ItemKey, so the key is written in one place and both
    // sides stay in step.
    Engine::Templates::RegisterBuiltIn(EliteTrainingPresenter::ItemKey, &BuildEliteTrainingItem);
}

}  // namespace Orvane::Features::EliteTraining
