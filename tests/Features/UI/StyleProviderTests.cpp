/*
 * Checks how StyleProvider turns a JSON asset into style tables, publishes them in the context and
 * looks up rarity styles. One test reads the shipped asset; the others assemble small JSON texts
 * with Asset and Rarities and parse them in memory through Read. Read fills the provider from the
 * document root, after which the tables can be queried directly or published by Provide and
 * withdrawn by Dispose. Malformed input must surface as an AssetError that tells the asset and the
 * field. The last test pins a colour constant.
 */
#include "Features/UI/StyleProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Utils/RarityUtils.h"
#include "Game/UI/UiConstants.h"

namespace Orvane::Features::UI {
namespace {

using Inventory::Rarity;

// The smallest asset the provider takes: one style, one entry a table.
std::string Asset(const std::string& rarities) {
    // The argument is spliced in unquoted, so it has to be a complete JSON object. Tables are
    // pairs of parallel lists, where keyData[i] belongs to valueData[i]. The Speed entry has no
    // icon and the Heist entry no title, and the asset is still accepted.
    return R"({"data": [{"key": "player", "backgroundColor": "#00000080", "color": "#4CD964"}],
      "raritiesConfig": )" +
           rarities + R"(,
      "tiersConfig": {"keyData": [1], "valueData": [{"color": "#FFFFFF", "detailColor": "#000000"}]},
      "statsConfig": {"keyData": ["Damage"], "valueData": [{"title": "Damage", "icon": "Stat_Damage"}]},
      "businessStatsConfig": {"keyData": ["Speed"], "valueData": [{"title": "Speed"}]},
      "categoriesConfig": {"keyData": [0], "valueData": [{"title": "All", "icon": "Category_All"}]},
      "actionsConfig": {"keyData": ["Heist"], "valueData": [{"icon": "Action_Heist"}]}})";
}

// Both arguments are complete JSON arrays, brackets included.
std::string Rarities(const std::string& keys, const std::string& values) {
    return R"({"keyData": )" + keys + R"(, "valueData": )" + values + "}";
}

// Has no title and is still accepted, whereas a rarity without bgColor is refused in the test of
// bad values.
const std::string GoodRarity = R"({"color": "#FF0000", "detailColor": "#00FF00", "bgColor": "#0000FF"})";

// Parses from memory; the path is a label that error messages must repeat. The document is gone
// when this returns, so the provider has to own what it read.
std::unique_ptr<StyleProvider> Read(const std::string& json) {
    const Engine::AssetDocument document = Engine::AssetDocument::Parse(json, "UI/StyleProvider.json");
    auto provider = std::make_unique<StyleProvider>();
    provider->ReadData(document.Root());
    return provider;
}

TEST(StyleProviderTest, TheShippedStylesCoverEveryRarityAndActionTypeAndPublishInTheContext) {
    Engine::AssetDatabase assets(Engine::AssetDatabase::DefaultDirectory());
    StyleProvider provider;
    provider.ReadData(assets.Root("UI/StyleProvider"));
    // Walks the enum by its integer values from 0 to LastRarity, so a rarity added to the enum but
    // not to the shipped asset fails here.
    for (int32_t rarity = 0; rarity <= static_cast<int32_t>(Inventory::LastRarity); ++rarity)
        EXPECT_TRUE(provider.raritiesConfig.contains(static_cast<Rarity>(rarity))) << "rarity " << rarity;
    // The at lookup throws for a missing type, so the loop catches an absent action as well as one
    // with an empty icon.
    for (const auto& [name, type] : HUDActionTypeNames)
        EXPECT_FALSE(provider.actionsConfig.at(type).icon.empty()) << name;

    Core::GameContext ctx;
    Engine::Task<void> provided = provider.Provide(ctx);
    ASSERT_TRUE(provided.IsCompleted());
    // The context gets the addresses of the provider's own tables, not copies. The provider
    // therefore has to outlive their use and take them back with Dispose.
    EXPECT_EQ(ctx.Find<RaritiesConfig>(), &provider.raritiesConfig);
    EXPECT_EQ(ctx.Find<TiersConfig>(), &provider.tiersConfig);
    EXPECT_EQ(ctx.Find<StatsConfig>(), &provider.statsConfig);
    EXPECT_EQ(ctx.Find<BusinessStatsConfig>(), &provider.businessStatsConfig);
    EXPECT_EQ(ctx.Find<CategoriesConfig>(), &provider.categoriesConfig);
    EXPECT_EQ(ctx.Find<ActionsConfig>(), &provider.actionsConfig);
    EXPECT_EQ(ctx.Find<StyleProvider>(), &provider);
    // Bar styles are not published as one table but singly, as pointers under the hash of their
    // key.
    for (const char* key : {"player", "boss", "enemy"}) {
        HpBarStyle* style = nullptr;
        ASSERT_TRUE(TryGet(ctx.GetKeyBin<HpBarStyle*>(), Core::StringHash(key), style)) << key;
        EXPECT_EQ(style->key, key);
    }

    provider.Dispose(ctx);
    EXPECT_EQ(ctx.Find<RaritiesConfig>(), nullptr);
    EXPECT_EQ(ctx.Find<StyleProvider>(), nullptr);
}

TEST(StyleProviderTest, TheRarityStyleOfADistrictIsThatOfRarityDistrictMinusOneHeldWithinTheRarities) {
    // Builds the two lists in step, one entry per rarity name, with the name as title so that a
    // looked-up style tells which rarity it belongs to. A size above 1 means something follows the
    // opening bracket and a comma is due; the closing brackets are added at the Read call.
    std::string keys = "[";
    std::string values = "[";
    for (const auto& [name, rarity] : Inventory::RarityNames) {
        keys += std::string(keys.size() > 1 ? ", " : "") + "\"" + std::string(name) + "\"";
        values += std::string(values.size() > 1 ? ", " : "") +
                  R"({"color": "#000000", "detailColor": "#000000",
            "bgColor": "#000000", "title": ")" +
                  std::string(name) + "\"}";
    }
    const auto provider = Read(Asset(Rarities(keys + "]", values + "]")));
    struct Case {
        int32_t tierOrDistrict;
        const char* title;
    };
    // Districts 16 and beyond used to ask for a rarity after the last and find none.
    const Case cases[] = {{0, "Common"},   {1, "Common"},   {2, "Uncommon"}, {15, "Antique"},
                          {16, "Antique"}, {20, "Antique"}, {-3, "Common"}};
    for (const Case& c : cases) {
        RarityConfig style;
        EXPECT_TRUE(provider->raritiesConfig.TryGetRarityStyle(c.tierOrDistrict, style)) << c.tierOrDistrict;
        EXPECT_EQ(style.title, c.title) << c.tierOrDistrict;
    }
    // FromDistrict does not subtract one: 3 gives Epic, the rarity of value 3, while the style
    // lookup for 3 uses value 2, Rare.
    EXPECT_EQ(Utils::RarityUtils::FromDistrict(3), Rarity::Epic);
}

TEST(StyleProviderTest, AMissingRarityGivesNoStyleAndAnEmptyRecord) {
    const auto provider = Read(Asset(Rarities(R"(["Rare"])", "[" + GoodRarity + "]")));
    RarityConfig style;
    // Filled beforehand to show that a failed lookup resets the output record instead of leaving
    // the old contents.
    style.title = "left over";
    // District 1 asks for Common, which this asset lacks. District 3 asks for value 2, Rare, the
    // one entry present.
    EXPECT_FALSE(provider->raritiesConfig.TryGetRarityStyle(1, style));
    EXPECT_TRUE(style.title.empty());
    ASSERT_TRUE(provider->raritiesConfig.TryGetRarityStyle(3, style));
    EXPECT_EQ(style.color, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(style.bgColor, Engine::Color(0, 0, 1, 1));
    // The asset gives the alpha as hexadecimal 80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(provider->data[0].backgroundColor.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_THROW((void)provider->actionsConfig.at(HUDActionType::Drive), std::out_of_range)
        << "a direct lookup of a missing action fails";
}

TEST(StyleProviderTest, BadValuesAreRefusedNamingTheAssetAndTheField) {
    struct Case {
        const char* what;
        std::string json;
        const char* field;
    };
    // In these cases the expected field is a path from the root with a zero-based index into the
    // list, and it leads to the faulty value itself. For a missing field it names the field that
    // should have been there.
    const Case cases[] = {
        {"an unknown rarity", Asset(Rarities(R"(["Shiny"])", "[" + GoodRarity + "]")),
         "raritiesConfig.keyData[0]"},
        {"a colour that is no colour",
         Asset(Rarities(R"(["Rare"])",
                        R"([{"color": "red", "detailColor": "#000000", "bgColor": "#000000"}])")),
         "raritiesConfig.valueData[0].color"},
        {"a colour with a bad digit",
         Asset(Rarities(R"(["Rare"])",
                        R"([{"color": "#00000G", "detailColor": "#000000", "bgColor": "#000000"}])")),
         "raritiesConfig.valueData[0].color"},
        {"a rarity without its background",
         Asset(Rarities(R"(["Rare"])", R"([{"color": "#000000", "detailColor": "#000000"}])")),
         "raritiesConfig.valueData[0].bgColor"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message has to be examined. An exception of another type is
        // not caught here and fails the test.
        try {
            (void)Read(c.json);
            ADD_FAILURE() << c.what << " was taken";
        } catch (const Engine::AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("UI/StyleProvider.json"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
        }
    }
    std::string badStat = Asset(Rarities("[]", "[]"));
    // The pattern includes the closing bracket, so it matches the key list and not the title
    // "Damage", which a comma follows. Replacing 8 of its 9 characters keeps that bracket, and the
    // JSON stays well formed.
    badStat.replace(badStat.find("\"Damage\"]"), 8, "\"Dmg\"");
    EXPECT_THROW((void)Read(badStat), Engine::AssetError) << "an unknown stat type";
}

TEST(UiConstantsTest, TheItemBackgroundIsOpaque7C9DC2) {
    EXPECT_EQ(UiConstants::Colors::ItemBgColor,
              Engine::Color(124 / 255.0f, 157 / 255.0f, 194 / 255.0f, 1.0f));
}

}  // namespace
}  // namespace Orvane::Features::UI
