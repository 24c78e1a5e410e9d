/*
 * Gathers the keys by which the assets and the code name pictures, and tests which of them lead to
 * one. Collect walks the asset trees, reads the icon lists found on the way, adds the code's icon
 * keys and drops repeats. NamedSprites returns that list as it is, while MissingSprites looks each
 * key up according to its kind. Nothing is kept between calls, so each call walks the assets
 * again.
 */
#include "Features/Sprites/NamedSprites.h"

#include <map>
#include <set>
#include <string_view>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Game/Keys/IconKeys.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::Sprites {

namespace {

using Engine::AssetNode;

enum class Kind { Sprite, Icon, Sheet };

// The kind decides how MissingSprites looks the key up. It is also part of what counts as a
// repeat, so one text may stand once per kind.
struct Named {
    Kind kind;
    NamedSprite sprite;
};

// Phrase tables and the sprite assets themselves name no pictures.
bool Skipped(std::string_view key) {
    return key.starts_with(Engine::SpriteResources::Folder) || key.starts_with("Localization/");
}

// Compares the last four characters; setting bit 0x20 turns an ASCII capital into its small
// letter. "rewardIcon" passes, "iconId" does not.
bool IsIconField(std::string_view name) {
    constexpr std::string_view Icon = "icon";
    // The size is unsigned: for a shorter name the subtraction below would wrap round and substr
    // would throw.
    if (name.size() < Icon.size())
        return false;
    const std::string_view end = name.substr(name.size() - Icon.size());
    for (std::size_t i = 0; i < Icon.size(); ++i)
        if ((end[i] | 0x20) != Icon[i])
            return false;
    return true;
}

// A missing or non-string type gives an empty string, which matches neither provider name in Walk.
std::string TypeOf(const AssetNode& node) {
    if (const auto type = node.OptionalField("type"); type && type->IsString())
        return type->AsString();
    return {};
}

struct Collector {
    std::vector<Named> named;
    std::vector<std::string> iconLists;

    void Add(Kind kind, std::string key, std::string where) {
        if (!key.empty())
            named.push_back({kind, {std::move(key), std::move(where)}});
    }

    // Goes depth first through arrays and objects. A string in an icon field is taken as a key; an
    // icon field that holds anything else is walked like other members.
    void Walk(const AssetNode& node, const std::string& asset) {
        if (node.IsArray()) {
            for (const AssetNode& element : node.Elements())
                Walk(element, asset);
            return;
        }
        if (!node.IsObject())
            return;
        const std::string type = TypeOf(node);
        // Only the list's asset key is noted here; Collect reads the entries once the walk is
        // over.
        if (type == "IconsDataProvider")
            iconLists.push_back(node.String("asset"));
        // The resource keys are an extra: the same node's members are still walked below, so icon
        // fields inside its data are found too.
        if (type == "ResourceStaticDataProvider")
            for (const AssetNode& resource : node.Array("data").Elements())
                Add(Kind::Sheet, resource.String("key"),
                    asset + " " + resource.Path() + ": a resource's cost text");
        for (const auto& [name, value] : node.Members()) {
            if (IsIconField(name) && value.IsString())
                Add(Kind::Icon, value.AsString(), asset + " " + value.Path());
            else
                Walk(value, asset);
        }
    }
};

bool Drawable(const Engine::Sprite* sprite) {
    return sprite != nullptr && Engine::SpriteResources::HasPicture(*sprite);
}

// The named keys, and the icon lists' entries by key (the first of a key given twice wins, as in game).
struct Catalogue {
    std::vector<Named> named;
    std::map<std::string, std::string, std::less<>> icons;
};

Catalogue Collect() {
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Main();
    Collector collector;
    for (const std::string& key : assets.Keys())
        if (!Skipped(key))
            collector.Walk(assets.Root(key), key);
    Catalogue catalogue;
    std::vector<Named> sprites;
    // A list noted twice does no harm: emplace keeps the first entry of a key, and the set below
    // drops the repeated sprites.
    for (const std::string& list : collector.iconLists) {
        const AssetNode data = assets.Root(list).Array("data");
        for (const AssetNode& entry : data.Elements()) {
            const StatefulUISupport::IconData icon = StatefulUISupport::IconData::Read(entry);
            catalogue.icons.emplace(icon.key, icon.sprite);
            sprites.push_back({Kind::Sprite, {icon.sprite, list + " " + entry.Path()}});
        }
    }
    for (const std::string_view key : Keys::IconKeys::Table)
        sprites.push_back({Kind::Icon, {std::string(key), "the code's icon keys"}});
    // The order settles which origin is reported, since the first of a repeated key stays: icon
    // lists, then the code's table, then asset fields.
    sprites.insert(sprites.end(), collector.named.begin(), collector.named.end());
    std::set<std::pair<Kind, std::string>, std::less<>> seen;
    for (Named& named : sprites)
        if (seen.emplace(named.kind, named.sprite.key).second)
            catalogue.named.push_back(std::move(named));
    return catalogue;
}

}  // namespace

std::vector<NamedSprite> NamedSprites() {
    std::vector<NamedSprite> result;
    // The range refers to a member of the temporary Catalogue, which keeps the whole of it alive
    // until the loop ends.
    for (Named& named : Collect().named)
        result.push_back(std::move(named.sprite));
    return result;
}

std::vector<NamedSprite> MissingSprites() {
    namespace Resources = Engine::SpriteResources;
    Catalogue catalogue = Collect();
    std::vector<NamedSprite> missing;
    // A sprite path without a picture is listed itself, and so is each named icon key that leads
    // to it.
    for (Named& named : catalogue.named) {
        // A reference into the entry, so it must not be used once the entry has been moved into
        // the result.
        const std::string& key = named.sprite.key;
        bool drawn = false;
        switch (named.kind) {
            case Kind::Sprite:
                drawn = Drawable(Resources::FindSprite(key));
                break;
            case Kind::Icon: {
                // Two steps, icon key to sprite path and path to sprite; failing at either one
                // makes the icon missing.
                const auto icon = catalogue.icons.find(key);
                drawn = icon != catalogue.icons.end() && Drawable(Resources::FindSprite(icon->second));
                break;
            }
            case Kind::Sheet:
                drawn = Drawable(Resources::FindTextSprite(key, 0));
                break;
        }
        if (!drawn)
            missing.push_back(std::move(named.sprite));
    }
    return missing;
}

}  // namespace Orvane::Features::Sprites
