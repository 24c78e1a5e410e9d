/*
 * Checks how the repository joins published configs with saved entries into models, and what it
 * leaves in the context's bins. Start plays one launch: it clears the bins, makes a new
 * repository, loads the given bytes, publishes the configs and then initialises. Passing the bytes
 * from Save back to Start stands for a restart. The last test goes without the fixture and lets
 * the repository's own end empty the bins.
 */
#include "Features/StatsigAB/StatSigAbRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Repositories/RepositoryFixture.h"
#include "Core/Utils/StringHash.h"
#include "Support/HexBytes.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Features::StatsigAB {
namespace {

using Tests::Repos::KeyHex;

class StatSigAbRepositoryTest : public ::testing::Test {
protected:
    void TearDown() override { Clear(); }

    // The bins hold plain pointers to configs and models, so they are emptied before the objects
    // behind them are replaced.
    void Clear() {
        Core::Dispose(ctx.GetKeyBin<StatSigAbConfig*>());
        Core::Dispose(ctx.GetKeyBin<StatSigAbModel*>());
    }

    // The order matters: Init comes last because it builds the models from the configs already in
    // the bin and from the entries loaded into the tree.
    void Start(const std::vector<uint8_t>& saved) {
        Clear();
        repository = std::make_unique<StatSigAbRepository>();
        tree.Build(*repository, saved);
        for (StatSigAbConfig* config : published)
            Add(ctx.GetKeyBin<StatSigAbConfig*>(), Core::StringHash(config->key), config);
        repository->Init(ctx);
    }

    std::vector<uint8_t> Save() const { return tree.Save(); }

    // Gives null when the launch built no model for the key.
    StatSigAbModel* ModelOf(std::string_view key) {
        StatSigAbModel* model = nullptr;
        TryGet(ctx.GetKeyBin<StatSigAbModel*>(), Core::StringHash(key), model);
        return model;
    }

    // Declared first and so destroyed last: a repository that goes away takes its configs and
    // models out of these bins.
    Core::GameContext ctx;
    // Configs a provider publishes before the repositories initialise.
    std::vector<StatSigAbConfig*> published;
    Tests::MainSaveTree tree;
    std::unique_ptr<StatSigAbRepository> repository;
};

TEST_F(StatSigAbRepositoryTest, ANewSaveHoldsOnePlaceholderEntryWithEmptyValuesAndNoGroup) {
    // No saved bytes and no published configs, so what the bins hold afterwards comes from the
    // repository alone.
    Start({});
    Core::KeyBin<StatSigAbConfig*>& configs = ctx.GetKeyBin<StatSigAbConfig*>();
    ASSERT_EQ(configs.iteration.length, 1);
    StatSigAbConfig* placeholder = nullptr;
    ASSERT_TRUE(
        TryGet(configs, Core::StringHash(StatSigAbKeys::UPGRADE_COST_MULTIPLIER_OPTIMIZER), placeholder));
    EXPECT_EQ(placeholder->key, "key");
    EXPECT_EQ(placeholder->valueType, StatSigAbValueType::String);
    EXPECT_FALSE(placeholder->dontUpdateAfterFirstInitialization);

    StatSigAbModel* model = ModelOf("key");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ctx.GetKeyBin<StatSigAbModel*>().iteration.length, 1);
    // The model points at the repository's own entry, not at a copy, so a change made through the
    // model reaches the save.
    EXPECT_EQ(model->data, &repository->dataModels->GetOrCreate("key"));
    EXPECT_EQ(model->AssignedGroupKey(), "NO_GROUP_FOUND");
    EXPECT_EQ(std::get<std::string>(model->GetValue()), "");

    // Compares the whole save byte by byte, so a change to a field's name, its order or its empty
    // value shows here.
    EXPECT_EQ(Tests::ToHex(Save()), "81 " + KeyHex("main") + " 81 " + KeyHex("stat_sig_ab_items") + " 81 " +
                                        KeyHex("key") + " 86 " + KeyHex("changes") + " 00 " +
                                        KeyHex("string_variant") + " c0 " + KeyHex("double_variant") +
                                        " cb 00 00 00 00 00 00 00 00 " + KeyHex("is_initialized") + " c2 " +
                                        KeyHex("assigned_group") + " c0 " + KeyHex("ab_value_used") + " c2");
}

TEST_F(StatSigAbRepositoryTest, PublishedConfigsGetModelsInBinOrderAndTheirEntriesSurviveRestarts) {
    // The fixture keeps only the address, so the config has to stay alive for as long as it is
    // published.
    StatSigAbConfig price{.key = "price_test", .valueType = StatSigAbValueType::Double};
    published = {&price};
    Start({});
    Core::KeyBin<StatSigAbModel*>& models = ctx.GetKeyBin<StatSigAbModel*>();
    // The published config was in the bin before Init ran and so comes first; the repository's
    // placeholder follows.
    ASSERT_EQ(models.iteration.length, 2);
    EXPECT_EQ(GetByIndex(models, 0)->Key(), "price_test");
    EXPECT_EQ(GetByIndex(models, 1)->Key(), "key");

    // Written through the model's entry and then saved, so the next launch can know these values
    // only from the bytes.
    ModelOf("price_test")->data->doubleVariant->Value(1.5);
    ModelOf("price_test")->data->assignedGroup->Value(std::string("group_b"));
    const std::vector<uint8_t> saved = Save();
    Start(saved);
    EXPECT_EQ(std::get<double>(ModelOf("price_test")->GetValue()), 1.5);
    EXPECT_EQ(ModelOf("price_test")->AssignedGroupKey(), "group_b");
    // Loading and saving again without a change gives the same bytes.
    EXPECT_EQ(Save(), saved);

    // A launch without that config builds no model for it, but keeps its saved entry.
    published.clear();
    Start(saved);
    EXPECT_EQ(ModelOf("price_test"), nullptr);
    EXPECT_EQ(Save(), saved);
}

}  // namespace
}  // namespace Orvane::Features::StatsigAB

namespace Orvane::Features::StatsigAB {
namespace {

// A second game in the same process: the first repository's configs and models leave the context's
// bins with it, so the next one builds over its own placeholder and nothing dangles.
TEST(StatSigAbRepositoryLifetime, AGoneRepositoryLeavesNothingInTheBins) {
    Core::GameContext ctx;
    // Tree and repository end with each pass while the context lives on. A count of one in the
    // second pass therefore shows that nothing was left over from the first.
    for (int run = 0; run < 2; ++run) {
        Tests::MainSaveTree tree;
        StatSigAbRepository repository;
        tree.Build(repository, {});
        repository.Init(ctx);
        EXPECT_EQ(ctx.GetKeyBin<StatSigAbConfig*>().iteration.length, 1);
        EXPECT_EQ(ctx.GetKeyBin<StatSigAbModel*>().iteration.length, 1);
        EXPECT_EQ(GetByIndex(ctx.GetKeyBin<StatSigAbModel*>(), 0)->Key(), "key");
    }
    // Checked after the last repository is gone, with no Dispose called by the test itself.
    EXPECT_EQ(ctx.GetKeyBin<StatSigAbConfig*>().iteration.length, 0);
    EXPECT_EQ(ctx.GetKeyBin<StatSigAbModel*>().iteration.length, 0);
}

}  // namespace
}  // namespace Orvane::Features::StatsigAB
