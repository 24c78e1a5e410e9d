/*
 * Pairs each saved boss entry with a fresh map model whose flags follow the save.
 */
#include "Features/BossesMap/BossesMapRepository.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/BossesMap/BossesMapModel.h"

namespace Orvane::Features::BossesMap {

void BossesMapRepository::Init(Core::GameContext& ctx) {
    if (data == nullptr)
        return;
    BossesMapModel& map = *ctx.Get<BossesMapModel>();
    // Destroys the old models, whose destructors end their subscriptions.
    map.bossMapModels.clear();
    for (int32_t i = 0; i < BossCount; ++i) {
        BossMapData& saved = data->bossesData->GetOrCreate(i);
        // Each model has its own allocation, so the reference the callbacks capture stays good
        // while the vector grows.
        auto& boss = *map.bossMapModels.emplace_back(std::make_unique<BossMapModel>());
        boss.data = &saved;
        // Each subscription reads the saved flag at once and keeps the plain copy in step.
        boss.killedSub =
            saved.killed->Subscribe([&boss](const bool&, const bool& now) { boss.killed = now; });
        boss.claimedSub =
            saved.claimed->Subscribe([&boss](const bool&, const bool& now) { boss.claimed = now; });
    }
}

}  // namespace Orvane::Features::BossesMap
