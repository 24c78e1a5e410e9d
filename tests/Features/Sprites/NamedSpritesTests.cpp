/*
 * Checks that the sprite keys named by the game lead to pictures, in three settings: the shipped
 * data, a small made-up asset folder with known gaps, and the display of a booted game.
 * NamedSprites gives the keys together with the place that names them, and MissingSprites gives
 * those without a picture. Both read the asset database, so the assets have to be opened before
 * either is called.
 */
#include "Features/Sprites/Private/NamedSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Console/Console.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Engine/UI/Graphic.h"
#include "Support/AssetFolder.h"
#include "Support/BootedGameWithHud.h"

namespace Orvane::Features::Sprites {
namespace {

// Keeps order and duplicates, so that the result can be compared position by position.
std::vector<std::string> KeysOf(const std::vector<NamedSprite>& sprites) {
    std::vector<std::string> keys;
    for (const NamedSprite& sprite : sprites)
        keys.push_back(sprite.key);
    return keys;
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(ShippedSpriteKeys, EveryKeyTheDataNamesHasAPicture) {
    Engine::AssetDatabase::InitShipped();
    // The full list is looked at before the missing ones: if the search found no keys at all, the
    // loop over missing sprites would pass without having checked anything.
    const std::vector<std::string> named = KeysOf(NamedSprites());
    // The icon lists' sprites, the items' and resources' icon keys, and the resources' cost-text sheets.
    for (const char* key : {"UI/Icons/All/Bucks_icon", "Bucks_icon", "Gem_icon", "GunToken", "Brass",
                            "StatBig_Damage", "Money", "Hard", "ItemToken"})
        EXPECT_TRUE(Has(named, key)) << key;
    // Each key gets a failure of its own, so one run shows all the gaps and who names them.
    for (const NamedSprite& sprite : MissingSprites())
        ADD_FAILURE() << sprite.key << " has no picture (named by " << sprite.where << ")";
}

TEST(NamedSpriteKeys, KeysWithoutAPictureAreListedWithWhoNamesThem) {
    Tests::AssetFolder assets;
    // Coin is complete. Blank has a sprite entry, but its texture file is never written. Lost has
    // no sprite entry, Unknown is in no icon list, and Wood has a good icon but no text sheet,
    // since the sheets hold Gold alone.
    assets.Write("UI/IconsDataProvider", R"({"type": "IconsDataProvider", "asset": "UI/IconsData"})")
        .Write("UI/IconsData", R"({"data": [{"key": "Coin", "sprite": "UI/Icons/Coin"},
               {"key": "Blank", "sprite": "UI/Icons/Blank"}, {"key": "Lost", "sprite": "UI/Icons/Lost"}]})")
        .Write("Sprites/UI/Icons", R"({"kind": "atlas", "texture": "Textures/Icons.png", "sprites": [
               {"name": "Coin", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}}]})")
        .Write("Sprites/UI/Icons/Blank", R"({"kind": "sprite", "texture": "Textures/None.png",
               "rect": {"x": 0, "y": 0, "width": 8, "height": 8}})")
        .Write("Sprites/TextSheets", R"({"kind": "sheets", "sheets": {"Gold": ["UI/Icons/Coin"]}})")
        .Write("Items/Shop", R"({"items": [{"icon": "Coin", "bigIcon": "Unknown"}, {"slotICON": "Blank"}]})")
        .Write("Resources", R"({"type": "ResourceStaticDataProvider", "data": [
               {"key": "Gold", "icon": "Coin"}, {"key": "Wood", "icon": "Coin"}]})");
    // A file stream does not create folders, so the folder comes first. The text is no real image,
    // yet Coin counts as having a picture. The temporary stream closes at the end of its
    // statement, before the assets are opened.
    std::filesystem::create_directories(assets.Path() / "Textures");
    std::ofstream(assets.Path() / "Textures/Icons.png") << "a page";
    assets.Open();

    std::vector<NamedSprite> missing = MissingSprites();
    // The code's own icon keys are named too; these data have none of them.
    std::erase_if(missing, [](const NamedSprite& sprite) { return sprite.where == "the code's icon keys"; });
    const std::vector<std::string> keys = KeysOf(missing);
    // Blank appears twice because it is named in two ways: by its path in the icon list and by its
    // key in an item's slotICON. The order is that of the sources: icon list, items, resources.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"UI/Icons/Blank", "UI/Icons/Lost", "Unknown", "Blank", "Wood"}));
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(missing.size(), 5u);
    EXPECT_EQ(missing[0].where, "UI/IconsData data[1]");
    EXPECT_EQ(missing[2].where, "Items/Shop items[0].bigIcon");
    EXPECT_EQ(missing[4].where, "Resources data[1]: a resource's cost text");
}

class SpritesInTheGame : public Tests::BootedGameWithHud {};

// What the code's templates and presenters put on the display is drawn from pictures too, the
// currencies' icons among them; the console says nothing is missing.
TEST_F(SpritesInTheGame, TheHudsImagesHavePicturesAndTheConsoleListsNoneMissing) {
    std::vector<Engine::Image*> images;
    // Inactive objects are collected too, which is why the empty-icon check below asks whether the
    // object is active in the hierarchy.
    HudObject()->GetComponentsInChildren(images, true);
    std::vector<std::string> shown;
    for (const Engine::Image* image : images) {
        // An icon slot on the screen without a picture draws as a plain white square.
        if (image->gameObject().name() == "Icon" && image->gameObject().activeInHierarchy()) {
            EXPECT_FALSE(image->sprite.empty()) << "an icon is shown without a picture";
        }
        // An image without a sprite has no key to look up, and outside the shown icon slots it is
        // allowed.
        if (image->sprite.empty())
            continue;
        shown.push_back(image->sprite);
        const Engine::Sprite* sprite = Engine::SpriteResources::FindSprite(image->sprite);
        EXPECT_TRUE(sprite != nullptr && Engine::SpriteResources::HasPicture(*sprite)) << image->sprite;
    }
    // Makes sure that the currencies were among the images; a display that had lost them would
    // pass the loop above.
    for (const char* icon : {"UI/Icons/All/Bucks_icon", "UI/Icons/All/Gem_icon", "UI/Icons/All/GunToken"})
        EXPECT_TRUE(Has(shown, icon)) << icon;

    // The console command has to agree with the checks above, and its wording is compared exactly.
    Engine::Console& console = Engine::Console::Current();
    console.Execute("print sprites missing");
    EXPECT_EQ(console.LastPrinted(), "sprites missing: none");
}

}  // namespace
}  // namespace Orvane::Features::Sprites
