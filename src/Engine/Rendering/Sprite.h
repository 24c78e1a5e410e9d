#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

class AssetNode;

// A rectangle of a texture, in pixels from the texture's lower left corner.
struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A picture for images and sprite renderers: a named rectangle of a texture file.
struct Sprite {
    std::string name;
    std::string texture;  // the picture file, relative to the asset folder
    SpriteRect rect;
    Vector2 pivot{0.5f, 0.5f};  // in fractions of the rectangle
    float pixelsPerUnit = 100.0f;

    // The fields of one sprite in an asset; `name` and `texture` are the caller's.
    static Sprite Read(const AssetNode& node, std::string name, std::string texture);
};

// Sprites that share one texture, found by name.
class SpriteAtlas {
public:
    // {"kind": "atlas", "texture": file, "sprites": [{"name", "rect": {x, y, width, height},
    // "pivot"?: {x, y}, "pixelsPerUnit"?}]}; a name given twice is an error.
    static SpriteAtlas Read(const AssetNode& node, std::string name);

    const std::string& name() const { return name_; }
    const std::string& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // nullptr when the atlas has no sprite of that name.
    const Sprite* GetSprite(std::string_view name) const;

private:
    std::string name_;
    std::string texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace Orvane::Engine
