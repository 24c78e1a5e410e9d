/*
 * Turns asset nodes into sprites and atlases, failing on the offending field when a value is
 * unusable. An atlas reads each entry through Sprite::Read, passing down its own texture and a
 * path built from its own. It keeps the sprites twice over: a map for lookup by name and a list of
 * names for lookup by position.
 */
#include "Engine/Rendering/Sprite.h"

#include <cmath>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Engine {
namespace {

// Written as a negated comparison so that NaN, which compares false with everything, is refused
// along with zero and negatives; isfinite then refuses infinity.
float Positive(const AssetNode& node, std::string_view field) {
    const float value = node.Float(field);
    if (!(value > 0.0f) || !std::isfinite(value))
        node.Field(field).Fail("must be a positive number");
    return value;
}

float NotNegative(const AssetNode& node, std::string_view field) {
    const float value = node.Float(field);
    if (!(value >= 0.0f) || !std::isfinite(value))
        node.Field(field).Fail("must not be negative");
    return value;
}

// "UI/Icons/Lock" gives "Lock"; a path without a slash is its own last part.
std::string LastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Sprite Sprite::Read(const AssetNode& node, std::string path, std::string texture) {
    Sprite sprite;
    // Must come before the next line, which moves the path away.
    sprite.name = LastPart(path);
    sprite.path = std::move(path);
    sprite.texture = std::move(texture);
    const AssetNode rect = node.Object("rect");
    sprite.rect = SpriteRect{NotNegative(rect, "x"), NotNegative(rect, "y"), Positive(rect, "width"),
                             Positive(rect, "height")};
    if (const auto pivot = node.OptionalField("pivot"))
        sprite.pivot = Vector2(pivot->Float("x"), pivot->Float("y"));
    if (node.Has("pixelsPerUnit"))
        sprite.pixelsPerUnit = Positive(node, "pixelsPerUnit");
    return sprite;
}

SpriteAtlas SpriteAtlas::Read(const AssetNode& node, std::string path) {
    SpriteAtlas atlas;
    atlas.name_ = LastPart(path);
    atlas.path_ = std::move(path);
    atlas.texture_ = node.String("texture");
    const AssetNode sprites = node.Array("sprites");
    for (std::size_t i = 0; i < sprites.Size(); ++i) {
        const AssetNode entry = sprites.At(i);
        std::string spriteName = entry.String("name");
        if (spriteName.empty())
            entry.Field("name").Fail("a sprite needs a name");
        if (atlas.sprites_.contains(spriteName))
            entry.Field("name").Fail("the atlas already has a sprite of this name");
        // An atlas "UI/Currency" with an entry "Gold" makes the sprite path "UI/Currency/Gold".
        Sprite sprite = Sprite::Read(entry, atlas.path_ + "/" + spriteName, atlas.texture_);
        // Copied here before the next line moves the name into the map; both containers must get
        // the same names for SpriteAt to work.
        atlas.order_.push_back(spriteName);
        atlas.sprites_.emplace(std::move(spriteName), std::move(sprite));
    }
    return atlas;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite* SpriteAtlas::SpriteAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= order_.size())
        return nullptr;
    return GetSprite(order_[static_cast<std::size_t>(index)]);
}

}  // namespace Orvane::Engine
