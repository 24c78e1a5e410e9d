/*
 * Checks that a setup runner files each boss figure in a key bin under its index in the figure
 * list, together with the map model of the same index, and takes the entries out again on Dispose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/BossesMap/BossCore.h"
#include "Features/BossesMap/BossCoreSetupCommand.h"
#include "Features/BossesMap/BossesMapModel.h"
#include "Support/SceneFixture.h"

using namespace Orvane;
using namespace Orvane::Features::BossesMap;

namespace {

class BossCoreSetupTest : public Tests::SceneTest {};

TEST_F(BossCoreSetupTest, EachFigureIsFoundByItsBossPositionWhereItStandsUntilTheRunnerGoes) {
    Core::GameContext ctx;
    BossesMapModel map;
    map.bossMapModels.push_back(std::make_unique<BossMapModel>());  // the second boss has no entry yet
    ctx.Set<BossesMapModel>(&map);
    // Index 1 is a null figure and index 2 lies past the end of the map models, so one list covers
    // both gaps: key 1 must stay empty, while key 2 must exist with a null model.
    std::vector<Engine::GameObject*> figures{Engine::GameObject::Create("Boss0"), nullptr,
                                             Engine::GameObject::Create("Boss2")};
    figures[0]->transform().SetPosition({4, 0, 5});
    figures[2]->transform().SetPosition({-7, 0, 1});

    BossCoreSetupCommandRunner runner;
    runner.OnAwake(ctx);
    runner.SetUp(figures, ctx);
    Core::KeyBin<BossCore*>& cores = ctx.GetKeyBin<BossCore*>();
    BossCore* first = nullptr;
    BossCore* third = nullptr;
    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_TRUE(Core::TryGet(cores, 0, first));
    ASSERT_TRUE(Core::TryGet(cores, 2, third));
    EXPECT_FALSE(Core::Has(cores, 1)) << "a missing figure is skipped, not shifted";
    EXPECT_EQ(first->Position(), Engine::Vector3(4, 0, 5));
    EXPECT_EQ(third->Position(), Engine::Vector3(-7, 0, 1));
    EXPECT_EQ(first->model, map.bossMapModels[0].get());
    EXPECT_EQ(third->model, nullptr);

    runner.Dispose();
    EXPECT_FALSE(Core::Has(cores, 0));
}

}  // namespace
