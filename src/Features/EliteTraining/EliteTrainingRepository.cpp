/*
 * Starts and stops the coffee shop's repository and lets a simulation overwrite the upgrade
 * levels. Init needs the upgrade table to be published already; it runs the base Init, publishes
 * itself and adds its console commands, and Dispose undoes these steps in reverse order.
 */
#include "Features/EliteTraining/EliteTrainingRepository.h"

#include <stdexcept>
#include <string>

#include "Features/EliteTraining/Private/EliteTrainingConsoleCommands.h"

namespace Orvane::Features::EliteTraining {

EliteTrainingRepository::~EliteTrainingRepository() {
    // Covers a repository destroyed without Dispose; after Dispose this is a second removal.
    EliteTrainingConsoleCommands::Remove(*this);
}

void EliteTrainingRepository::Init(Core::GameContext& ctx) {
    if (ctx.Find<EliteTrainingConfig>() == nullptr)
        throw std::logic_error("The coffee shop starts before its upgrade table is published");
    SingleRepository::Init(ctx);
    self_.Slot<EliteTrainingRepository>(ctx, this);
    EliteTrainingConsoleCommands::Add(*this, ctx);
}

void EliteTrainingRepository::Dispose(Core::GameContext& ctx) {
    EliteTrainingConsoleCommands::Remove(*this);
    self_.Withdraw();
    SingleRepository::Dispose(ctx);
}

void EliteTrainingRepository::Set(std::span<const SimulationEliteTrainingData> simulationData) {
    if (model == nullptr)
        return;
    // Checked before the first write, so a short list changes no level. Entries beyond the number
    // of upgrades are ignored.
    if (simulationData.size() < model->upgradeModels.size())
        throw std::invalid_argument("The coffee shop needs " + std::to_string(model->upgradeModels.size()) +
                                    " levels, one per upgrade, but was given " +
                                    std::to_string(simulationData.size()));
    for (std::size_t i = 0; i < model->upgradeModels.size(); ++i) {
        EliteTrainingUpgradeModel& upgrade = *model->upgradeModels[i];
        upgrade.data->level->Value(simulationData[i].level);
        // Writing the level does not move the modifier, so it is brought up to date here.
        upgrade.Refresh();
    }
}

}  // namespace Orvane::Features::EliteTraining
