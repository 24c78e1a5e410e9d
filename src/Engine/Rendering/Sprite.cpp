#include "Engine/Rendering/Sprite.h"

#include <cmath>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Engine {
namespace {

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

}  // namespace

Sprite Sprite::Read(const AssetNode& node, std::string name, std::string texture) {
    Sprite sprite;
    sprite.name = std::move(name);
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

SpriteAtlas SpriteAtlas::Read(const AssetNode& node, std::string name) {
    SpriteAtlas atlas;
    atlas.name_ = std::move(name);
    atlas.texture_ = node.String("texture");
    const AssetNode sprites = node.Array("sprites");
    for (std::size_t i = 0; i < sprites.Size(); ++i) {
        const AssetNode entry = sprites.At(i);
        std::string spriteName = entry.String("name");
        if (spriteName.empty())
            entry.Field("name").Fail("a sprite needs a name");
        if (atlas.GetSprite(spriteName) != nullptr)
            entry.Field("name").Fail("the atlas already has a sprite of this name");
        atlas.sprites_.push_back(Sprite::Read(entry, std::move(spriteName), atlas.texture_));
    }
    return atlas;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Sprite& sprite : sprites_)
        if (sprite.name == name)
            return &sprite;
    return nullptr;
}

}  // namespace Orvane::Engine
