/*
 * Covers the registry that owns the repositories and connects them to the context and the save
 * tree. Init comes first, then Register creates each repository and publishes it in the slot of
 * its type. SetUp hangs their save nodes below the main model, and Apply fills the repository bin.
 * Registration order decides both the order of the saved nodes and that of the bin. Saved output
 * is compared as MessagePack hex.
 */
#include "Core/Repositories/RepositoriesRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/SaveTree/GameData.h"
#include "Engine/MessagePack/Writer.h"
#include "RepositoryFixture.h"
#include "Support/HexBytes.h"

// Two records whose types share a short name: their repositories share one save node.
namespace Orvane::Tests::Repos::Old {
class ShopData final : public Core::DataModel {
public:
    ShopData() { Create(gold, "gold"); }
    Core::DataVar<int32_t>* gold = nullptr;
};
}  // namespace Orvane::Tests::Repos::Old
namespace Orvane::Tests::Repos::New {
// Its field differs from that of the other ShopData, so the key in the output, gems or gold, tells
// whose record was saved.
class ShopData final : public Core::DataModel {
public:
    ShopData() { Create(gems, "gems"); }
    Core::DataVar<int32_t>* gems = nullptr;
};
}  // namespace Orvane::Tests::Repos::New

namespace {

using namespace Orvane::Core;
using namespace Orvane::Tests::Repos;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::ToHex;

class OldShopModel final : public BaseModel<Old::ShopData, AlphaConfig, AlphaBalance> {};
class NewShopModel final : public BaseModel<New::ShopData, AlphaConfig, AlphaBalance> {};
// Both shop repositories reuse Alpha's configuration and balance, so they differ only in their
// model and save record.
class OldShopRepository final
    : public SingleRepository<OldShopModel, Old::ShopData, AlphaConfig, AlphaBalance> {};
class NewShopRepository final
    : public SingleRepository<NewShopModel, New::ShopData, AlphaConfig, AlphaBalance> {};

// Writes from the root down, so each expected text opens with a map of one entry, "main".
std::string Written(const GameData& root) {
    Writer writer;
    root.Serialize(writer);
    return ToHex(writer.Bytes());
}

// The context's slots live for the process; ctest runs every case in a process of its own.
class RepositoriesRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { root.Create(main, "main"); }
    // The bin holds raw pointers to repositories that are gone with the case's registry.
    void TearDown() override { Dispose(ctx.GetBin<IModelRepository<>*>()); }

    GameContext ctx;
    GameData root;
    DataModel* main = nullptr;
};

TEST_F(RepositoriesRegistryTest, SaveNodesAreWrittenInRegistrationOrder) {
    RepositoriesRegistry registry;
    registry.Init(ctx);
    registry.Register<BetaRepository>();
    registry.Register<AlphaRepository>();
    registry.Register<ItemRepository>();
    registry.SetUp(*main);

    // 83 opens a map with three entries, one per repository. c2 is false, the flag's starting
    // value, and the 80 after ItemData is an empty map, because no item has been asked for yet.
    const std::string expected = "81 " + KeyHex("main") + " 83 " + KeyHex("BetaData") + " 81 " +
                                 KeyHex("flag") + " c2 " + KeyHex("AlphaData") + " 81 " + KeyHex("count") +
                                 " 00 " + KeyHex("ItemData") + " 80";
    EXPECT_EQ(Written(root), expected);
}

TEST_F(RepositoriesRegistryTest, RegisteringPublishesEachRepositoryUnderItsTypeAndApplyFillsTheBinInOrder) {
    // Held by pointer so that the case can destroy the registry early and look at the context
    // afterwards.
    auto registry = std::make_unique<RepositoriesRegistry>();
    registry->Init(ctx);
    BetaRepository& beta = registry->Register<BetaRepository>();
    AlphaRepository& alpha = registry->Register<AlphaRepository>();
    EXPECT_EQ(ctx.Get<BetaRepository>(), &beta);
    EXPECT_EQ(ctx.Get<AlphaRepository>(), &alpha);
    ASSERT_EQ(registry->repositories.length, 2);

    // Register fills the typed slots, but the shared bin gets its entries from this call.
    registry->Apply(ctx);
    const Bin<IModelRepository<>*>& bin = ctx.GetBin<IModelRepository<>*>();
    ASSERT_EQ(bin.elems.length, 2);
    EXPECT_EQ(bin.elems.data[0], &beta);
    EXPECT_EQ(bin.elems.data[1], &alpha);

    // Once the registry is gone neither its slots nor the bin point at its repositories.
    registry.reset();
    EXPECT_EQ(ctx.Get<BetaRepository>(), nullptr);
    EXPECT_EQ(ctx.Get<AlphaRepository>(), nullptr);
    EXPECT_EQ(bin.elems.length, 0);
}

TEST_F(RepositoriesRegistryTest, DataTypesWithTheSameShortNameShareOneNodeAndOnlyTheLaterIsSaved) {
    RepositoriesRegistry registry;
    registry.Init(ctx);
    OldShopRepository& old = registry.Register<OldShopRepository>();
    registry.Register<AlphaRepository>();
    NewShopRepository& newer = registry.Register<NewShopRepository>();
    registry.SetUp(*main);
    // Both values are set, but only the 9 reaches the output. There the map has two entries for
    // three repositories, and ShopData still stands before AlphaData, where the first registration
    // put it.
    old.data->gold->Value(5);
    newer.data->gems->Value(9);

    // The later node takes the first one's place; the earlier repository writes into a detached record.
    const std::string expected = "81 " + KeyHex("main") + " 82 " + KeyHex("ShopData") + " 81 " +
                                 KeyHex("gems") + " 09 " + KeyHex("AlphaData") + " 81 " + KeyHex("count") +
                                 " 00";
    EXPECT_EQ(Written(root), expected);
}

}  // namespace
