/*
 * Runs the two start-up commands for enemy spawners against a hand-built context, then disposes
 * the repository. The first command picks the repository up from the context, and the second goes
 * through the models in the key bin and sets their map flags. The repository must be built,
 * initialised and registered before the commands run.
 */
#include "Features/Enemies/EnemySpawnCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/Utils/StringHash.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Enemies/EnemySpawnRepository.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Features::Enemies {
namespace {

// Spawners the minimap shows are the special ones and those that drop item tokens; the repository's
// own dictionary stays empty, and its disposal leaves no spawner counting live enemies.
TEST(EnemySpawnCommandsTest, StartUpMarksTheSpawnersTheMapShowsAndDisposalZeroesTheLiveCounts) {
    Core::GameContext ctx;
    EnemySpawnRepository repository;
    Tests::MainSaveTree tree;
    tree.Build(repository, {});
    repository.Init(ctx);
    ctx.Set<EnemySpawnRepository>(&repository);

    struct Spawn {
        const char* key;
        bool special;
        const char* drop;
        bool onMap;
    };
    // Each row isolates one reason: "Plain" has neither, "Special" only the flag, and "Tokens"
    // only the drop, so losing either rule fails one row.
    const Spawn spawns[] = {{"Plain", false, "Money", false},
                            {"Special", true, "Money", true},
                            {"Tokens", false, "ItemToken", true}};
    // Sized once and never grown, because the models keep pointers to these elements and a
    // reallocation would leave them dangling.
    std::vector<EnemySpawnConfig> configs(std::size(spawns));
    std::vector<Core::SpawnDataModel> saved(std::size(spawns));
    std::vector<std::unique_ptr<EnemySpawnModel>> models;
    for (size_t i = 0; i < std::size(spawns); ++i) {
        configs[i].key = spawns[i].key;
        configs[i].special = spawns[i].special;
        configs[i].drop = {{spawns[i].drop, 1.0}};
        auto& model = models.emplace_back(std::make_unique<EnemySpawnModel>());
        model->Init(&saved[i], &configs[i], nullptr);
        // A count other than zero, so that the check after disposal can tell a reset from a value
        // that was never set.
        model->amount = 2;
        Core::Add(ctx.GetKeyBin<EnemySpawnModel*>(), Core::StringHash(spawns[i].key), model.get());
    }

    EnemySpawnRepoCommandRunner repo;
    repo.Run({}, ctx);
    EXPECT_EQ(repo.repository, &repository);
    EnemySpawnsInitializeCommandRunner init;
    init.Run({}, ctx);
    for (size_t i = 0; i < std::size(spawns); ++i) {
        EXPECT_EQ(models[i]->HasMapElement, spawns[i].onMap) << spawns[i].key;
        // Holds for every spawner, including the one without a map element: start-up leaves them
        // all hidden.
        EXPECT_TRUE(models[i]->HiddenOnMap);
    }
    EXPECT_EQ(repository.data->values().Count(), 0);

    repository.Dispose(ctx);
    for (const auto& model : models)
        EXPECT_EQ(model->amount, 0);
}

}  // namespace
}  // namespace Orvane::Features::Enemies
