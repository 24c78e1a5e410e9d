/*
 * Takes one repository through Setup, Init and Dispose against a real context and checks what each
 * step leaves behind. Setup attaches the repository's record to the main tree, Init builds the
 * model over that same record and puts it in the context's bin, and Dispose takes it out again.
 * The steps depend on each other in that order.
 */
#include "Core/Repositories/SingleRepository.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "RepositoryFixture.h"

namespace {

using namespace Orvane::Core;
using namespace Orvane::Tests::Repos;

// Listens to the model bin, to show Dispose tells nobody.
struct Listener : IOnBinAddElem<AlphaModel*>, IOnBinRemoveElem<AlphaModel*> {
    int added = 0;
    int removed = 0;
    void OnBinAddElem(AlphaModel* const&) override { ++added; }
    void OnBinRemoveElem(AlphaModel* const&, int32_t) override { ++removed; }
};

TEST(SingleRepository, InitBuildsTheModelOverTheRecordAndPublishesIt) {
    GameContext ctx;
    DataModel main;
    AlphaBalance published;
    published.rate = 11;
    // Set before Init, because the model takes its balance during Init and is later compared with
    // this object by address, not by rate.
    ctx.Set<AlphaBalance>(&published);
    Listener listener;
    SubOnAdd(ctx.GetBin<AlphaModel*>(), &listener);
    SubOnRemove(ctx.GetBin<AlphaModel*>(), &listener);

    AlphaRepository repository;
    repository.Setup(main);
    ASSERT_NE(repository.data, nullptr);
    ASSERT_EQ(main.baseDataModels().Count(), 1);
    EXPECT_EQ(main.baseDataModels()[0].key, "AlphaData");

    repository.Init(ctx);
    AlphaModel* model = repository.model.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->data, repository.data);
    // Static data nobody published comes from the context's default.
    EXPECT_EQ(model->staticData, ctx.Get<AlphaConfig>());
    EXPECT_EQ(model->staticData->bonus, 7);
    EXPECT_EQ(model->balance, &published);
    const Bin<AlphaModel*>& bin = ctx.GetBin<AlphaModel*>();
    ASSERT_EQ(bin.elems.length, 1);
    EXPECT_EQ(bin.elems.data[0], model);
    EXPECT_EQ(listener.added, 1);

    // Dispose also drops the subscriptions made at the top of the test: both handler lists end
    // empty, and the listener's removed count stays 0.
    repository.Dispose(ctx);
    EXPECT_EQ(bin.elems.length, 0);
    EXPECT_EQ(bin.onAdd.length, 0);
    EXPECT_EQ(bin.onRemove.length, 0);
    EXPECT_EQ(listener.removed, 0);
}

}  // namespace
