/*
 * Tests named counters and flags that live in the save tree: how they are created on first
 * request, tell listeners of changes and return after a restart. The repository registers its node
 * under "main", the saved bytes are read into the tree, and Init then fills a key bin in the
 * context with models. Tests get a model by name and change it, and the change lands in the data
 * that the tree saves. The context outlives a restart while the tree and repository are replaced,
 * so its models have to be disposed before each new start.
 */
#include "Features/GameProperties/GamePropertiesRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/SaveTree.h"
#include "Core/Utils/StringHash.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Core;
using namespace Orvane::Features::GameProperties;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::ToHex;

// A game as far as the properties go: the save tree with "main", the repository set up under it and
// initialised. Restart() saves, drops everything and starts again from the saved bytes.
class GamePropertiesRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    // Runs before the fixture's members are destroyed, so the models go while the tree holding
    // their data still exists.
    void TearDown() override { Dispose(ctx.GetKeyBin<GamePropertyModel*>()); }

    // The order matters: old models go first, while their tree is alive; Setup comes before the
    // read, so that the saved node has a place to be read into; Init comes last, because it builds
    // its models from what was read.
    void Start(const std::vector<uint8_t>& saved) {
        Dispose(ctx.GetKeyBin<GamePropertyModel*>());
        repository = std::make_unique<GamePropertiesRepository>();
        root = std::make_unique<GameData>();
        // Create hands the new node back through this pointer, which Setup needs on the next step.
        DataModel* main = nullptr;
        root->Create(main, "main");
        repository->Setup(*main);
        // No bytes means a new game, and the tree keeps its defaults.
        if (!saved.empty())
            ReadSaveTree(*root, saved);
        repository->Init(ctx);
    }

    std::vector<uint8_t> Save() const {
        Writer writer;
        root->Serialize(writer);
        return {writer.Bytes().begin(), writer.Bytes().end()};
    }

    // The argument is evaluated before Start runs, so the bytes are taken while the old tree still
    // exists. Model pointers obtained before a restart must not be used after it.
    void Restart() { Start(Save()); }

    // Start does not replace the context, which is why it has to clear the key bin itself.
    GameContext ctx;
    std::unique_ptr<GameData> root;
    std::unique_ptr<GamePropertiesRepository> repository;
};

// Children of one node are saved under their keys, so two with the same key could not be told
// apart on loading. The list is kept by hand: a new child of "main" has to be added to it to be
// checked.
TEST_F(GamePropertiesRepositoryTest, TheSaveNodeHasAKeyNoOtherChildOfMainUses) {
    // The literal is repeated on purpose, since the key is part of the saved data: after a rename,
    // the properties in existing saves would no longer be found.
    EXPECT_EQ(GamePropertiesDataKey, "GamePropertiesData");
    // Every other child of "main", in registration order.
    const std::vector<std::string_view> others = {"ab_data",
                                                  "stat_sig_ab_items",
                                                  "PlayerDataModel",
                                                  "UserData",
                                                  "actions",
                                                  "businesses",
                                                  "CompanionDataModel",
                                                  "SpawnDataModel",
                                                  "gates",
                                                  "trainings",
                                                  "EliteTrainingData",
                                                  "expensive_trainings",
                                                  "itemDrops",
                                                  "InventoryData",
                                                  "ResourceDataModel",
                                                  "LocationDataModels",
                                                  "CurrentLocationDataModel",
                                                  "quests",
                                                  "locationDataModel",
                                                  "playableResources",
                                                  "BusinessDataModel",
                                                  "GunSmithData",
                                                  "house_data",
                                                  "AdsData",
                                                  "SpecialOffersData",
                                                  "StoreData",
                                                  "mount_data",
                                                  "big_goal_data",
                                                  "RateUsData",
                                                  "SettingsData",
                                                  "MailBoxData",
                                                  "CrimeGoalsData",
                                                  "HeistData",
                                                  "WorkshopData",
                                                  "LaboratoryData",
                                                  "LaboratoryDungeonData",
                                                  "MansionData",
                                                  "BossesMapData",
                                                  "MiniQuestsData",
                                                  "CutsceneData",
                                                  "cutscenes_collection",
                                                  "ItemsMergeData",
                                                  "GunStoreData",
                                                  "loot_cases"};
    // The comparison is of exact text, so keys that differ only in case count as different.
    EXPECT_EQ(std::find(others.begin(), others.end(), GamePropertiesDataKey), others.end());
}

TEST_F(GamePropertiesRepositoryTest, ANewPropertyStartsAtZeroAndFalseAndIsSavedFromThenOn) {
    EXPECT_TRUE(repository->Dirty);
    GamePropertyModel* merges = repository->Get(GamePropertiesVars::MergesCount);
    ASSERT_NE(merges, nullptr);
    EXPECT_EQ(merges->Key(), "MergesCount");
    EXPECT_EQ(repository->GetValue(GamePropertiesVars::MergesCount), 0);
    // The name carries true, yet the answer is false: the value comes from the property already
    // created under this key, whose flag was never set.
    EXPECT_FALSE(repository->GetValue(BoolGamePropertyName{"MergesCount", true}));
    // A second request returns the same model, so a pointer can be kept until the next restart.
    EXPECT_EQ(repository->Get(GamePropertiesVars::MergesCount), merges);

    // Nothing has been set yet. Asking for the property was enough to put an entry for it in the
    // save.
    EXPECT_EQ(ToHex(Save()),
              "81 a4 6d 61 69 6e 81 b2 47 61 6d 65 50 72 6f 70 65 72 74 69 65 73 44 61 74 61 "
              "81 ab 4d 65 72 67 65 73 43 6f 75 6e 74 "
              "83 aa 62 6f 6f 6c 5f 76 61 6c 75 65 c2 a9 69 6e 74 5f 76 61 6c 75 65 00 "
              "a3 6b 65 79 ab 4d 65 72 67 65 73 43 6f 75 6e 74");
}

TEST_F(GamePropertiesRepositoryTest, IncrementsTellOnChangeAndSurviveASaveAndARestart) {
    GamePropertyModel* merges = repository->Get(GamePropertiesVars::MergesCount);
    // Requested second, and so expected second after the restart.
    repository->Get(GamePropertiesVars::ItemLevelUpsCount)->SetBool(true);
    int changes = 0;
    merges->onChange.Add([&] { ++changes; });
    merges->IncrementValue(1);
    merges->IncrementValue(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(repository->GetValue(GamePropertiesVars::MergesCount), 2);

    // From here on merges points to a model of the old start and is not used again; the models are
    // fetched anew from the bin.
    Restart();
    EXPECT_TRUE(repository->Dirty);
    // Init built a model for every saved name, in the saved order.
    KeyBin<GamePropertyModel*>& bin = ctx.GetKeyBin<GamePropertyModel*>();
    ASSERT_EQ(bin.iteration.length, 2);
    EXPECT_EQ(GetByIndex(bin, 0)->Key(), "MergesCount");
    EXPECT_EQ(GetByIndex(bin, 1)->Key(), "ItemLevelUpsCount");
    EXPECT_EQ(repository->GetValue(GamePropertiesVars::MergesCount), 2);
    // The name carries false here and the saved flag is true, so the saved value wins.
    EXPECT_TRUE(repository->GetValue(BoolGamePropertyName{"ItemLevelUpsCount", false}));
    // The name is saved inside the entry as well, and a rebuilt model has it again in its data.
    EXPECT_EQ(GetByIndex(bin, 0)->data->key->Value(), "MergesCount");
}

TEST_F(GamePropertiesRepositoryTest, ChangesGoThroughTheSavedVariables) {
    GamePropertyModel* property = repository->Get(IntGamePropertyName{"Kills", 0});
    std::vector<int32_t> seen;
    property->data->intValue->Subscribe([&](const int32_t&, const int32_t& value) { seen.push_back(value); });
    property->SetValue(5);
    property->IncrementValue(3);
    // The leading 0 comes from subscribing, which calls the listener at once with the current
    // value. Then follow 5 from SetValue and 5 + 3 = 8 from IncrementValue, so both go through the
    // saved variable.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 5, 8}));

    // A counter stops at the top of the int range instead of wrapping to a negative count.
    property->SetValue(std::numeric_limits<int32_t>::max() - 1);
    // 2147483646 + 5 does not fit an int32_t, so the result is held at 2147483647.
    property->IncrementValue(5);
    EXPECT_EQ(property->data->intValue->Value(), std::numeric_limits<int32_t>::max());
}

TEST_F(GamePropertiesRepositoryTest, SubscribingCallsEveryListenerOnceAndDisposingUnsubscribes) {
    GamePropertyModel* property = repository->Get(GamePropertiesVars::MergesCount);
    int first = 0;
    int second = 0;
    const Subscription<> firstSubscription = property->Subscribe([&] { ++first; });
    EXPECT_EQ(first, 1);
    const Subscription<> secondSubscription = property->Subscribe([&] { ++second; });
    // Subscribing a second listener calls the first one again, though no value changed. Listeners
    // therefore have to cope with being called without a change.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    firstSubscription.Dispose();
    property->SetBool(true);
    // Only the disposed listener stays at its count; the other goes from 1 to 2 with the one
    // change.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(GamePropertiesRepositoryTest, TwoNamesWithOneHashAreRefusedInsteadOfSharingACounter) {
    // Proves at compile time that the two names collide. If the hash function changed, the build
    // would stop here and a new pair would have to be found.
    static_assert(StringHash("KeyvEnS") == StringHash("KeyNcZa"));
    repository->Get(IntGamePropertyName{"KeyvEnS", 0})->SetValue(4);
    // Without the refusal, the second name would read the 4 stored for the first, and each would
    // change the other's count.
    EXPECT_THROW(repository->Get(IntGamePropertyName{"KeyNcZa", 0}), std::logic_error);
}

}  // namespace
