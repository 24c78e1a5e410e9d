/*
 * Hooks the expensive training's modifiers into the player's stats. Run does nothing unless the
 * repository, its models and the player all exist; otherwise it goes through the models and adds
 * the modifiers of each under their own stat types.
 */
#include "Features/ExpensiveTraining/ExpensiveTrainingInitializeCommand.h"

#include "Core/Context/GameContext.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::ExpensiveTraining {

void ExpensiveTrainingInitializeCommandRunner::Run(ExpensiveTrainingInitializeCommand,
                                                   Core::GameContext& ctx) {
    auto* repository = ctx.Find<ExpensiveTrainingRepository>();
    auto* player = ctx.Find<Inventory::PlayerModel>();
    if (repository == nullptr || repository->models == nullptr || player == nullptr)
        return;
    for (int32_t i = 0; i < repository->models->iteration.length; ++i) {
        ExpensiveTrainingModel& model = *Core::GetByIndex(*repository->models, i);
        // A bonus is added here without looking at the tier reached so far.
        for (const auto& bonus : model.tierUpgradesModifiers)
            player->AddStatModifier(*bonus, bonus->statType);
        for (const auto& line : model.upgrades)
            player->AddStatModifier(*line->modifier, line->modifier->statType);
    }
}

}  // namespace Orvane::Features::ExpensiveTraining
