#include "Features/Enemies/EnemySpawnCommands.h"

#include <algorithm>

#include "Core/Context/KeyBin.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Enemies/EnemySpawnRepository.h"

namespace Orvane::Features::Enemies {

void EnemySpawnRepoCommandRunner::Run(EnemySpawnRepoCommand, Core::GameContext& ctx) {
    repository = ctx.Find<EnemySpawnRepository>();
}

void EnemySpawnsInitializeCommandRunner::Run(EnemySpawnsInitializeCommand, Core::GameContext& ctx) {
    Core::KeyBin<EnemySpawnModel*>& spawns = ctx.GetKeyBin<EnemySpawnModel*>();
    for (int32_t i = 0; i < spawns.iteration.length; ++i) {
        EnemySpawnModel& spawn = *Core::GetByIndex(spawns, i);
        const EnemySpawnConfig* config = spawn.staticData;
        if (config == nullptr)
            continue;
        const bool dropsTokens = std::any_of(config->drop.begin(), config->drop.end(),
                                             [](const auto& drop) { return drop.key == "ItemToken"; });
        if (config->special || dropsTokens)
            spawn.HasMapElement = true;
    }
}

}  // namespace Orvane::Features::Enemies
