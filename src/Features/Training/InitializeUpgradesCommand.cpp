/*
 * Walks the gym models by index and hands each line's modifier to the player under the line's stat
 * type. The repository, its models and the player are checked together first, so without one of
 * them no modifier is added.
 */
#include "Features/Training/InitializeUpgradesCommand.h"

#include "Core/Context/GameContext.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Training/TrainingRepository.h"

namespace Orvane::Features::Training {

void InitializeUpgradesSubsystem::Run(InitializeUpgradesCommand, Core::GameContext& ctx) {
    auto* repository = ctx.Find<TrainingRepository>();
    auto* player = ctx.Find<Inventory::PlayerModel>();
    if (repository == nullptr || repository->models == nullptr || player == nullptr)
        return;
    for (int32_t i = 0; i < repository->models->iteration.length; ++i)
        for (const auto& line : Core::GetByIndex(*repository->models, i)->modifiers)
            player->AddStatModifier(*line->modifier, static_cast<int32_t>(line->StatType()));
}

}  // namespace Orvane::Features::Training
