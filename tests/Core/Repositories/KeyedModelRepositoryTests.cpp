/*
 * Checks how a keyed repository turns a key into a model. The first Get or Create looks up the
 * configuration by the key's hash, takes or adds the save entry, initialises a model over both and
 * publishes it in the model bin under the same hash. Later calls hand back that published model.
 * The fixture counts changes to the save dictionary, so an entry added twice would be noticed.
 */
#include "Core/Repositories/KeyedModelRepository.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/MessagePack/Writer.h"
#include "RepositoryFixture.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Core;
using namespace Orvane::Tests::Repos;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::ToHex;

// A keyed repository set up under "main" and initialised, with one configuration, "Pistol", in the
// context's key bin.
class KeyedModelRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add(ctx.GetKeyBin<ItemConfig*>(), StringHash("Pistol"), &pistol);
        // Setup comes first, since it ties the repository to its place in the save tree, and Init
        // then connects it to the context.
        repository.Setup(main);
        repository.Init(ctx);
        repository.data->Subscribe([this] { ++dictionaryChanges; });
        // Set back after subscribing, so a call made by the subscription itself would not be
        // counted.
        dictionaryChanges = 0;
    }
    void TearDown() override {
        repository.Dispose(ctx);
        Dispose(ctx.GetKeyBin<ItemConfig*>());
    }

    // Writes the whole save tree as hex. In MessagePack 81 opens a map with one entry and 00 is
    // the number zero, so a new "Pistol" reads as three nested maps around a level of 0.
    std::string Saved() const {
        Writer writer;
        main.Serialize(writer);
        return ToHex(writer.Bytes());
    }

    GameContext ctx;
    DataModel main;
    ItemConfig pistol{"Pistol", 4};
    ItemRepository repository;
    int dictionaryChanges = 0;
};

TEST_F(KeyedModelRepositoryTest, GetCreatesTheModelAndItsSaveEntryOnceThenHandsItBack) {
    ItemModel* model = repository.Get("Pistol");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->staticData, &pistol);
    EXPECT_EQ(model->balance, ctx.Get<ItemBalance>());
    EXPECT_EQ(model->inits, 1);
    EXPECT_EQ(dictionaryChanges, 1);
    ItemData* entry = nullptr;
    ASSERT_TRUE(repository.data->TryGet("Pistol", entry));
    // The model must hold the very entry in the dictionary; with a copy, changes made through the
    // model would never be saved.
    EXPECT_EQ(model->data, entry);
    EXPECT_EQ(Get(ctx.GetKeyBin<ItemModel*>(), StringHash("Pistol")), model);

    EXPECT_EQ(repository.Get("Pistol"), model);
    EXPECT_EQ(model->inits, 1);
    EXPECT_EQ(dictionaryChanges, 1);
    // The new entry is saved although nothing changed it.
    EXPECT_EQ(Saved(),
              "81 " + KeyHex("ItemData") + " 81 " + KeyHex("Pistol") + " 81 " + KeyHex("level") + " 00");
}

TEST_F(KeyedModelRepositoryTest, AKeyWithoutConfigurationStillGetsAModelAndASaveEntry) {
    ItemModel* model = repository.Get("Knife");
    // A missing configuration is no error, so code that uses such a model has to expect a null
    // staticData.
    EXPECT_EQ(model->staticData, nullptr);
    EXPECT_TRUE(repository.data->ContainsKey("Knife"));
    EXPECT_EQ(Get(ctx.GetKeyBin<ItemModel*>(), StringHash("Knife")), model);
}

TEST_F(KeyedModelRepositoryTest, CreateAgainGivesThePublishedModel) {
    ItemModel* first = repository.Create("Pistol");
    EXPECT_EQ(repository.Create("Pistol"), first);
    EXPECT_EQ(repository.data->values().Count(), 1);
    EXPECT_EQ(dictionaryChanges, 1);
    EXPECT_EQ(repository.Get("Pistol"), first);
}

TEST_F(KeyedModelRepositoryTest, ARepositoryThatGoesTakesOnlyItsOwnModelsOutOfTheBin) {
    auto& models = ctx.GetKeyBin<ItemModel*>();
    // Declared outside the block so that it outlives the short-lived repository, which did not
    // create it and must leave it in the bin.
    ItemModel other;
    {
        ItemRepository shortLived;
        shortLived.Setup(main);
        shortLived.Init(ctx);
        shortLived.Create("Knife");
        Add(models, StringHash("Rifle"), &other);
        EXPECT_EQ(models.iteration.length, 2);
    }
    ASSERT_EQ(models.iteration.length, 1);
    EXPECT_EQ(Get(models, StringHash("Rifle")), &other);
    // The local model is about to be destroyed, so its pointer is removed by hand.
    Remove(models, StringHash("Rifle"));
}

TEST_F(KeyedModelRepositoryTest, AModelIsBuiltOverTheEntryTheSaveFileFilled) {
    // The level is set before any model exists, as loading a save would do. Get must find this
    // entry; a fresh one would show 0 and not 6.
    repository.data->GetOrCreate("Pistol").level->Value(6);
    EXPECT_EQ(repository.Get("Pistol")->data->level->Value(), 6);
}

}  // namespace
