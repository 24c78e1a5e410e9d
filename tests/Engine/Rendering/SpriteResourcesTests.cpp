/*
 * Runs SpriteResources against small asset folders written by the tests, and at the end against
 * the shipped assets. A path such as UI/Lock names the asset Sprites/UI/Lock, and a sprite in an
 * atlas adds its own name as a last segment. A failed load gives null, and the calls differ in
 * what they log, so the tests capture the log and compare it as well as the result. Text sprites
 * take another route: a sheet or atlas name plus an index.
 */
#include "Engine/Rendering/SpriteResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Runtime/Runtime.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"

using namespace Orvane::Engine;
using Orvane::Tests::AssetFolder;
using Orvane::Tests::LogCapture;

namespace {

// Gives each test one good sprite, one good atlas and two broken assets: Broken lacks the size of
// its rect, and BadAtlas uses the name A twice. Both stay harmless until a test loads them, so
// other tests can expect an empty error log.
class SpriteResourcesTest : public testing::Test {
protected:
    SpriteResourcesTest() {
        assets_
            .Write("Sprites/UI/Lock", R"({"kind": "sprite", "texture": "Textures/Lock.png",
                   "rect": {"x": 4, "y": 8, "width": 96, "height": 112}, "pivot": {"x": 0.5, "y": 0}})")
            .Write("Sprites/UI/Currency",
                   R"({"kind": "atlas", "texture": "Textures/Currency.png", "sprites": [
                   {"name": "Cash", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}},
                   {"name": "Gold", "rect": {"x": 64, "y": 0, "width": 64, "height": 32}, "pixelsPerUnit": 50}]})")
            .Write("Sprites/Broken", R"({"kind": "sprite", "texture": "t.png", "rect": {"x": 0, "y": 0}})")
            .Write("Sprites/BadAtlas", R"({"kind": "atlas", "texture": "t.png", "sprites": [
                   {"name": "A", "rect": {"x": 0, "y": 0, "width": 1, "height": 1}},
                   {"name": "A", "rect": {"x": 1, "y": 0, "width": 1, "height": 1}}]})")
            .Open();
    }
    std::vector<std::string> Errors() const { return log_.Texts(LogLevel::Error); }

    AssetFolder assets_;
    LogCapture log_;
};

}  // namespace

TEST_F(SpriteResourcesTest, LoadsSpritesAndAtlasSpritesByPathOnceForTheGame) {
    const Sprite* lock = nullptr;
    // The name is the last segment of the path, while the texture keeps the path written in the
    // asset.
    ASSERT_TRUE(SpriteResources::TryLoadSprite("UI/Lock", lock));
    EXPECT_EQ(lock->name, "Lock");
    EXPECT_EQ(lock->path, "UI/Lock");
    EXPECT_EQ(lock->texture, "Textures/Lock.png");
    EXPECT_EQ(lock->rect.width, 96.0f);
    EXPECT_EQ(lock->pivot, Vector2(0.5f, 0.0f));
    // The asset gives no pixelsPerUnit, so this is the default; Gold below overrides it with 50.
    EXPECT_EQ(lock->pixelsPerUnit, 100.0f);
    // The same pointer, not an equal copy: a sprite once loaded is shared by later calls.
    EXPECT_EQ(SpriteResources::LoadSprite("UI/Lock", false), lock);

    const Sprite* gold = nullptr;
    // Everything before the last slash names the atlas and the rest the sprite: UI/Currency, then
    // Gold.
    ASSERT_TRUE(SpriteResources::TryLoadSprite("UI/Currency/Gold", gold));
    EXPECT_EQ(gold->name, "Gold");
    EXPECT_EQ(gold->path, "UI/Currency/Gold");
    EXPECT_EQ(gold->texture, "Textures/Currency.png");
    EXPECT_EQ(gold->rect.x, 64.0f);
    EXPECT_EQ(gold->pixelsPerUnit, 50.0f);
    EXPECT_EQ(SpriteResources::LoadAtlasSprite("UI/Currency/Gold"), gold);
    EXPECT_EQ(SpriteResources::LoadAtlas("UI/Currency", false)->spriteCount(), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SpriteResourcesTest, MissingSpritesLogTheTextsOfTheirCase) {
    const Sprite* sprite = nullptr;
    // A sprite missing from an existing atlas: nothing, without a log.
    EXPECT_FALSE(SpriteResources::TryLoadSprite("UI/Currency/Diamond", sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(Errors().empty());

    // A nullable miss is silent; a required one is not.
    EXPECT_EQ(SpriteResources::LoadSprite("UI/Nothing", true), nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(SpriteResources::LoadSprite("UI/Nothing", false), nullptr);
    // An atlas is no sprite, and a sprite no atlas.
    EXPECT_EQ(SpriteResources::LoadSprite("UI/Currency", false), nullptr);
    // Asking for the wrong kind logs the same text as a missing asset, so the message alone does
    // not tell the two apart.
    EXPECT_EQ(SpriteResources::LoadAtlas("UI/Lock", false), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Can't load resource: UI/Nothing", "Can't load resource: UI/Currency",
                                        "Can't load resource: UI/Lock"}));
    // Drops the three errors above, so the next comparison sees only what TryLoadSprite logs.
    log_.Clear();

    // Coin cannot be split into atlas and sprite, whereas UI/Icons/Coin splits well but names an
    // atlas that does not exist. Each gets its own reason in the log.
    EXPECT_FALSE(SpriteResources::TryLoadSprite("Coin", sprite));
    EXPECT_FALSE(SpriteResources::TryLoadSprite("UI/Icons/Coin", sprite));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "FAILURE! Can't load resource: 'Coin' the path names no atlas: it has no '/'",
                  "FAILURE! Can't load resource: 'UI/Icons/Coin' there is no sprite atlas UI/Icons"}));
}

TEST_F(SpriteResourcesTest, BrokenAssetsAndPathsThatLeaveTheFolderAreFailuresNotCrashes) {
    // Each row gives a path, the loader to use and a piece of the reason expected in the log. Only
    // a piece is compared, so the rest of the wording may change.
    const struct {
        const char* path;
        bool atlas;
        const char* reason;
    } cases[] = {{"Broken", false, "field \"rect.width\""},
                 {"BadAtlas", true, "already has a sprite of this name"},
                 {"../Secrets", false, "'..' would leave the asset folder"}};
    for (const auto& c : cases) {
        log_.Clear();
        if (c.atlas)
            EXPECT_EQ(SpriteResources::LoadAtlas(c.path, false), nullptr);
        else
            EXPECT_EQ(SpriteResources::LoadSprite(c.path, false), nullptr);
        const auto errors = Errors();
        // A failure of this sort takes two entries, first the path and then the reason. The assert
        // also guards the indexing below.
        ASSERT_EQ(errors.size(), 2u) << c.path;
        EXPECT_EQ(errors[0], std::string("FAILURE! Can't load resource: ") + c.path);
        EXPECT_NE(errors[1].find(c.reason), std::string::npos) << errors[1];
    }
    log_.Clear();
    const Sprite* sprite = nullptr;
    // TryLoadSprite puts path and reason into a single entry. The sprite A is refused along with
    // its atlas, although its first entry is sound by itself.
    EXPECT_FALSE(SpriteResources::TryLoadSprite("BadAtlas/A", sprite));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("FAILURE! Can't load resource: 'BadAtlas/A' ", 0), 0u) << Errors()[0];
    EXPECT_NE(Errors()[0].find("already has a sprite of this name"), std::string::npos);
}

TEST_F(SpriteResourcesTest, ASlowLoadIsAWarning) {
    // The start time is passed in, so no test has to wait: a load begun just now is under the
    // limit of 0.5 seconds, and one begun a second ago is over it.
    SpriteResources::ShowLoadingWarning("UI/Lock", std::chrono::steady_clock::now(), 0.5);
    EXPECT_TRUE(log_.Texts(LogLevel::Warning).empty());
    SpriteResources::ShowLoadingWarning("UI/Lock", std::chrono::steady_clock::now() - std::chrono::seconds(1),
                                        0.5);
    EXPECT_EQ(log_.Texts(LogLevel::Warning),
              std::vector<std::string>{"Loading the object UI/Lock takes too long time."});
}

// A tag <sprite="NAME" index=N> shows the Nth entry of the sheet NAME, or of the atlas NAME in the
// order the atlas lists its sprites (not by name).
TEST(TextSprites, ATextSpriteIsPickedByItsIndexInItsSheetOrAtlas) {
    // Captures from before the assets are opened, so the error count at the end covers reading
    // them too.
    LogCapture log;
    AssetFolder assets;
    assets
        .Write("Sprites/TextSheets", R"({"kind": "sheets", "sheets": {
                 "Money": ["UI/Currency/Gold", "UI/Currency/Cash"], "Lock": ["UI/Lock"], "Gone": ["UI/Nothing"]}})")
        .Write("Sprites/UI/Currency", R"({"kind": "atlas", "texture": "Textures/Currency.png", "sprites": [
               {"name": "Gold", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}},
               {"name": "Cash", "rect": {"x": 8, "y": 0, "width": 8, "height": 8}}]})")
        .Write("Sprites/UI/Lock", R"({"kind": "sprite", "texture": "Textures/Lock.png",
               "rect": {"x": 0, "y": 0, "width": 8, "height": 8}})")
        .Open();
    // Gold comes before Cash both in the sheet and in the atlas. Sorting by name would swap them,
    // so index 0 giving Gold shows that the listed order counts. Index 2 is one past the end of
    // two entries, and Gone has an entry whose sprite does not exist.
    const struct {
        const char* name;
        int index;
        const char* shown;  // nullptr: the placeholder
    } cases[] = {
        {"Money", 0, "UI/Currency/Gold"},
        {"Money", 1, "UI/Currency/Cash"},
        {"Money", 2, nullptr},
        {"Money", -1, nullptr},
        {"Lock", 0, "UI/Lock"},
        {"Gone", 0, nullptr},
        {"UI/Currency", 0, "UI/Currency/Gold"},
        {"UI/Currency", 1, "UI/Currency/Cash"},
        {"UI/Currency", 2, nullptr},
        {"Hard", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        const Sprite* sprite = SpriteResources::FindTextSprite(c.name, c.index);
        // The placeholder case is checked first; otherwise a null sprite is reported as "none"
        // instead of being dereferenced.
        if (c.shown == nullptr)
            EXPECT_EQ(sprite, nullptr) << c.name << " " << c.index;
        else
            EXPECT_EQ(sprite != nullptr ? sprite->path : "none", c.shown) << c.name << " " << c.index;
    }
    // The names come back sorted, not in the order of the asset, and Gone is listed although its
    // only sprite is missing.
    EXPECT_EQ(SpriteResources::TextSheetNames(), (std::vector<std::string>{"Gone", "Lock", "Money"}));
    // A bad index, an unknown name or a missing sprite in a sheet shows the placeholder without
    // logging an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(TextSprites, BadTextSheetsAreLoggedOnceAndShowNothing) {
    // Three ways to be wrong: an asset of another kind, a sheet that is a string instead of a
    // list, and a list holding a number instead of a path.
    for (const char* json : {R"({"kind": "atlas", "texture": "t.png", "sprites": []})",
                             R"({"kind": "sheets", "sheets": {"Money": "UI/Lock"}})",
                             R"({"kind": "sheets", "sheets": {"Money": [3]}})"}) {
        Runtime game;  // the sheets are read once a game
        LogCapture log;
        AssetFolder assets;
        assets.Write("Sprites/TextSheets", json)
            .Write(
                "Sprites/UI/Lock",
                R"({"kind": "sprite", "texture": "t.png", "rect": {"x": 0, "y": 0, "width": 1, "height": 1}})")
            .Open();
        EXPECT_EQ(SpriteResources::FindTextSprite("Money", 0), nullptr) << json;
        // The second lookup must not read the asset again, or the log would hold four errors
        // instead of two.
        EXPECT_EQ(SpriteResources::FindTextSprite("Money", 0), nullptr) << json;
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 2u) << json;
        EXPECT_EQ(errors[0], "FAILURE! Can't load resource: TextSheets");
    }
}

TEST(ShippedSprites, EverySpriteAssetReadsAndTheIconsArePictures) {
    // Uses the real assets instead of a written folder, so a designer's mistake in any sprite
    // asset fails here with its key.
    AssetDatabase::InitShipped();
    LogCapture log;
    int read = 0;
    for (const std::string& key : AssetDatabase::Main().Keys()) {
        if (!key.starts_with(SpriteResources::Folder))
            continue;
        // The loaders take paths relative to the sprite folder, while the database keys include
        // it.
        const std::string path = key.substr(SpriteResources::Folder.size());
        const std::string kind = AssetDatabase::Main().Root(key).String("kind");
        // The sheet table is neither sprite nor atlas, so it is checked through its names and not
        // counted as read.
        if (kind == "sheets") {
            EXPECT_FALSE(SpriteResources::TextSheetNames().empty());
            continue;
        }
        // The two loaders return different pointer types; casting both to const void* gives the
        // conditional one common type.
        EXPECT_NE(kind == "atlas" ? static_cast<const void*>(SpriteResources::LoadAtlas(path, false))
                                  : static_cast<const void*>(SpriteResources::LoadSprite(path, false)),
                  nullptr)
            << key;
        ++read;
    }
    // Without this, a database with no sprites would pass the loop unchecked.
    EXPECT_GE(read, 1);
    // Baked by the build beside the designer data: an atlas of the icons and its page.
    const Sprite* money = SpriteResources::FindSprite("UI/Icons/All/Bucks_icon");
    ASSERT_NE(money, nullptr) << "the build did not bake the icons into " << AssetDatabase::BakedDirectory();
    EXPECT_TRUE(SpriteResources::HasPicture(*money)) << money->texture;
    // The first entry of the shipped Money sheet must resolve to this same icon object, not just
    // to one that looks alike.
    EXPECT_EQ(SpriteResources::FindTextSprite("Money", 0), money);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
