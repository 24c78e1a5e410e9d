/*
 * Exercises both forms of the list provider. The plain form puts pointers to its configurations
 * into the context's key bin under the hash of their keys; the view form registers one pool per
 * entry in the composite pool and leaves the key bin alone. The order is ReadData, Provide,
 * Dispose, and colliding keys are refused in either of the first two steps. The bin points into
 * the provider's own data, so the provider has to outlive its entries there.
 */
#include "Core/Providers/StaticDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "ProviderFixture.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::AssetError;
using Orvane::Engine::Task;
using Orvane::Tests::EffectData;
using Orvane::Tests::SampleView;
using Orvane::Tests::WeaponConfig;
using testing::HasSubstr;

class WeaponsProvider final : public StaticDataProvider<WeaponConfig> {};
class EffectsProvider final : public StaticDataProvider<SampleView, EffectData> {};

class StaticDataProviderTest : public Orvane::Tests::ProviderTest {
protected:
    void TearDown() override {
        // Empties what a case may have left, since bin entries would point into a provider that no
        // longer exists.
        Dispose(ctx.GetKeyBin<WeaponConfig*>());
        ctx.Get<CompositePool<SampleView>>()->Dispose();
        ProviderTest::TearDown();
    }

    // Gives the message of the AssetError, or an empty string if the read succeeded; any other
    // exception passes through to the test.
    std::string ReadError(StaticDataProvider<WeaponConfig>& provider, const char* asset) {
        try {
            provider.ReadData(Asset(asset));
            return "";
        } catch (const AssetError& error) {
            return error.what();
        }
    }
};

TEST_F(StaticDataProviderTest, FillsTheKeyBinFromItsAssetInListOrder) {
    WeaponsProvider provider;
    provider.ReadData(Asset("Providers/Weapons"));
    Complete(provider.Provide(ctx));

    KeyBin<WeaponConfig*>& bin = ctx.GetKeyBin<WeaponConfig*>();
    EXPECT_EQ(provider.bin, &bin);
    ASSERT_EQ(bin.iteration.length, 3);
    EXPECT_EQ(GetByIndex(bin, 0)->key, "Pistol");
    EXPECT_EQ(GetByIndex(bin, 2)->key, "Knife");
    EXPECT_EQ(Get(bin, StringHash("Rifle"))->power, 8);
    // The bin holds the address of the provider's element, not a copy: "Rifle" is second in the
    // list, hence data[1]. Adding to data after Provide could move the elements and leave the
    // bin's pointers dangling.
    EXPECT_EQ(Get(bin, StringHash("Rifle")), &provider.data[1]);

    provider.Dispose(ctx);
    EXPECT_EQ(bin.iteration.length, 0);
    EXPECT_FALSE(Has(bin, StringHash("Pistol")));
}

TEST_F(StaticDataProviderTest, AnEmptyListCompletesAtOnceWithAnEmptyBin) {
    WeaponsProvider provider;
    provider.ReadData(Asset("Providers/NoWeapons"));
    // Complete requires a finished task and no frame is run, so an empty list must not wait for
    // anything.
    Complete(provider.Provide(ctx));
    EXPECT_EQ(ctx.GetKeyBin<WeaponConfig*>().iteration.length, 0);
}

TEST_F(StaticDataProviderTest, TwoKeysWithOneHashAreRefusedNamingBothKeysAndTheFile) {
    static_assert(StringHash("KeyvEnS") == StringHash("KeyNcZa"));
    WeaponsProvider provider;
    const std::string error = ReadError(provider, "Providers/CollidingWeapons");
    EXPECT_THAT(error, HasSubstr("\"KeyvEnS\" and \"KeyNcZa\""));
    EXPECT_THAT(error, HasSubstr("CollidingWeapons.json"));
    // A refused read keeps none of the entries, not even those before the collision.
    EXPECT_TRUE(provider.data.empty());

    // The same check guards configurations made in code.
    provider.data = {WeaponConfig::Read(Asset("Providers/Weapons").Array("data").At(0))};
    provider.data.push_back(provider.data[0]);
    // The keys stand in the opposite order to the one in the file's error above, so first and
    // second must follow the list and not some fixed order.
    provider.data[0].key = "KeyNcZa";
    provider.data[1].key = "KeyvEnS";
    try {
        Complete(provider.Provide(ctx));
        FAIL() << "the colliding keys were provided";
    } catch (const ConfigKeyCollisionError& collision) {
        EXPECT_EQ(collision.first, "KeyNcZa");
        EXPECT_EQ(collision.second, "KeyvEnS");
    }
    // The collision is found before any entry is published, so the bin is not left half filled.
    EXPECT_EQ(ctx.GetKeyBin<WeaponConfig*>().iteration.length, 0);
}

TEST_F(StaticDataProviderTest, TheViewFormRegistersAPoolPerConfigurationAndLeavesTheKeyBinEmpty) {
    EffectsProvider provider;
    provider.ReadData(Asset("Providers/Effects"));
    Complete(provider.Provide(ctx));

    CompositePool<SampleView>& pools = *ctx.Get<CompositePool<SampleView>>();
    ASSERT_EQ(pools.pools.size(), 2u);
    // Two keys are in play: the entry's key names the pool, and poolable.key names the template it
    // copies. "Glow" is thus a pool of "Spark" copies.
    EXPECT_EQ(pools.GetPool("Glow").poolable.key, "Spark");
    EXPECT_EQ(pools.GetPool("Glow").instances, 2);
    EXPECT_EQ(pools.GetPool("Smoke").poolable.key, "Bullet");
    EXPECT_EQ(pools.GetPool("Smoke").instances, 0);
    EXPECT_EQ(ctx.GetKeyBin<EffectData*>().iteration.length, 0);
    // The view carries the key of its entry and not that of its template, "Bullet".
    EXPECT_EQ(Get(pools, "Smoke", ctx)->key, "Smoke");

    provider.Dispose(ctx);
    EXPECT_TRUE(pools.pools.empty());
}

TEST_F(StaticDataProviderTest, AMissingTemplateFailsTheViewFormAfterTheOtherRegistrations) {
    EffectsProvider provider;
    provider.ReadData(Asset("Providers/BrokenEffects"));
    Task<void> provided = provider.Provide(ctx);
    ASSERT_TRUE(provided.IsCompleted());
    EXPECT_THROW(provided.GetResult(), std::out_of_range);
    // One missing template does not stop the rest: the task fails as a whole, yet "Glow" has been
    // registered and its template loaded.
    EXPECT_EQ(ctx.Get<CompositePool<SampleView>>()->GetPool("Glow").loaded, "Spark");
}

TEST_F(StaticDataProviderTest, BadDesignerDataNamesTheFieldOfTheEntry) {
    // The entry is valid but for its amount of -1, so the reported path, data[0].amount, can only
    // come from that field.
    const auto document = Orvane::Engine::AssetDocument::Parse(
        std::string_view(R"({"data": [{"asset": "Spark", "key": "Glow", "amount": -1}]})"), "Effects.json");
    EffectsProvider provider;
    try {
        provider.ReadData(document.Root());
        FAIL() << "a negative amount was read";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("data[0].amount"));
    }
}

}  // namespace
