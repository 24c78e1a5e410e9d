/*
 * Walks the city's boss figures, gives each a BossCore tied to its map model, and publishes it by
 * index for others to find.
 */
#include "Features/BossesMap/BossCoreSetupCommand.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Scene/GameObject.h"
#include "Features/BossesMap/BossCore.h"
#include "Features/BossesMap/BossesMapModel.h"
#include "Features/BossesMap/LocationBosses.h"

namespace Orvane::Features::BossesMap {

void BossCoreSetupCommandRunner::Run(BossCoreSetupCommand, Core::GameContext& ctx) {
    if (const LocationBosses* city = ctx.Find<LocationBosses>())
        SetUp(city->figures, ctx);
}

void BossCoreSetupCommandRunner::SetUp(std::span<Engine::GameObject* const> figures, Core::GameContext& ctx) {
    Core::KeyBin<BossCore*>& cores = ctx.GetKeyBin<BossCore*>();
    const BossesMapModel* map = ctx.Find<BossesMapModel>();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // An empty place is skipped but keeps its number: with figure 1 missing, the others stay
        // under 0 and 2.
        if (figures[i] == nullptr)
            continue;
        BossCore* core = figures[i]->GetComponent<BossCore>();
        // Reusing the component lets the set-up run again on the same figures.
        if (core == nullptr)
            core = figures[i]->AddComponent<BossCore>();
        // The map owns the model, so this pointer holds only as long as the map keeps it.
        core->model = map != nullptr && i < map->bossMapModels.size() ? map->bossMapModels[i].get() : nullptr;
        published_.ToKeyBin(cores, static_cast<int32_t>(i), core);
    }
}

void BossCoreSetupCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::BossesMap
