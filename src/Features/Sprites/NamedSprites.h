#pragma once

#include <string>
#include <vector>

namespace Orvane::Features::Sprites {

// A sprite key that the designer data or the code's key tables name, and who names it.
struct NamedSprite {
    std::string key;    // a sprite path, an icon key or a rich-text sheet's name
    std::string where;  // the asset and field, or the code's table
};

// What the shipped game names a picture by, from the main asset database: the sprites of the icon lists
// (named by IconsDataProvider entries), every icon key (string fields whose name ends in "icon", any
// case, and the code's icon keys) and the rich-text sheet of every resource (its key). Each key once.
std::vector<NamedSprite> NamedSprites();

// Those of NamedSprites that would be drawn as the placeholder: a sprite path without a sprite or without
// its texture file, an icon key the icon lists lack or whose sprite is such, a sheet without a first
// sprite that has a picture.
std::vector<NamedSprite> MissingSprites();

}  // namespace Orvane::Features::Sprites
