#pragma once

#include <map>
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
    std::string path;     // what it is loaded by: "UI/Icons/Lock", "UI/Currency/Gold" in an atlas
    std::string name;     // the last part of the path
    std::string texture;  // the picture file, relative to the asset folder
    SpriteRect rect;
    Vector2 pivot{0.5f, 0.5f};  // in fractions of the rectangle
    float pixelsPerUnit = 100.0f;

    // The fields of one sprite in an asset: {"rect": {x, y, width, height}, "pivot"?: {x, y},
    // "pixelsPerUnit"?}; `texture` is the caller's.
    static Sprite Read(const AssetNode& node, std::string path, std::string texture);
};

// Sprites that share one texture, found by name.
class SpriteAtlas {
public:
    // {"texture": file, "sprites": [{"name", ...the fields of Sprite::Read}]}; a name given twice is an
    // error.
    static SpriteAtlas Read(const AssetNode& node, std::string path);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    const std::string& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // nullptr when the atlas has no sprite of that name.
    const Sprite* GetSprite(std::string_view name) const;
    // The sprite at `index` in the order the atlas lists them; nullptr outside it.
    const Sprite* SpriteAt(int index) const;

private:
    std::string path_;
    std::string name_;
    std::string texture_;
    std::map<std::string, Sprite, std::less<>> sprites_;  // by name
    std::vector<std::string> order_;                      // the names as listed
};

}  // namespace Orvane::Engine
