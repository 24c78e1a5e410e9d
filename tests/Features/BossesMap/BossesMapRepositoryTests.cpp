#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/BossesMap/BossesMapModel.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

using namespace Orvane;
using namespace Orvane::Features::BossesMap;

namespace {

// Every boss has its saved entry and its map model from the first start; a kill is read by the map at
// once and is still there after a restart, with no entry added twice.
TEST(BossesMapRepositoryTest, EveryBossHasItsEntryFromTheStartAndAKillSurvivesARestart) {
    Tests::TempDirectory data;
    {
        Tests::GameHarness game(data.Path().string());
        game.Boot();
        game.AdvanceSeconds(1.0);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        auto& saved = *ctx.Find<BossesMapRepository>()->data->bossesData;
        BossesMapModel& map = *ctx.Get<BossesMapModel>();
        ASSERT_EQ(saved.values.length, BossesMapRepository::BossCount);
        ASSERT_EQ(map.bossMapModels.size(), static_cast<size_t>(BossesMapRepository::BossCount));
        EXPECT_FALSE(map.bossMapModels[3]->killed);
        saved.values.data[3]->killed->Value(true);
        EXPECT_TRUE(map.bossMapModels[3]->killed);
        EXPECT_FALSE(map.bossMapModels[2]->killed);
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    EXPECT_EQ(ctx.Find<BossesMapRepository>()->data->bossesData->values.length,
              BossesMapRepository::BossCount);
    EXPECT_TRUE(ctx.Get<BossesMapModel>()->bossMapModels[3]->killed);
    EXPECT_FALSE(ctx.Get<BossesMapModel>()->bossMapModels[4]->killed);
}

}  // namespace
