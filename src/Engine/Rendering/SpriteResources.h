#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Sprite.h"

namespace Orvane::Engine::SpriteResources {

// Sprites and atlases by path, from the asset database: the path "UI/Icons/Lock" is the asset
// "Sprites/UI/Icons/Lock", either a sprite ({"kind": "sprite", "texture", "rect", ...}) or an atlas
// (SpriteAtlas::Read). What is loaded stays for the game, so the pointers handed out stay valid.
// Main thread only.
inline constexpr std::string_view Folder = "Sprites/";
inline constexpr double SingleLoadTimeoutWarning = 0.5;  // seconds

// The sprite or atlas at `path`, or nullptr. A missing one is logged as "Can't load resource: " + path
// unless `nullable`; a load slower than SingleLoadTimeoutWarning logs a warning; an asset that cannot
// be read logs "FAILURE! Can't load resource: " + path and gives nullptr.
const Sprite* LoadSprite(std::string_view path, bool nullable);
const SpriteAtlas* LoadAtlas(std::string_view path, bool nullable);

// A sprite of its own at `path`, else the sprite named after the last "/" in the atlas before it.
bool TryLoadSprite(std::string_view path, const Sprite*& sprite);
// The sprite after the last "/" of `path` in the atlas before it; nullptr, without a log, when the atlas
// lacks it. A path without "/" or without its atlas logs "FAILURE! Can't load resource: '{0}' {1}"
// with the path and the reason.
const Sprite* LoadAtlasSprite(std::string_view path);

// The sprite at `path`, a sprite of its own or one of the atlas before its last "/"; nullptr, without a
// log, when there is none (an asset that cannot be read is logged as by LoadSprite).
const Sprite* FindSprite(std::string_view path);

// The rich-text sprite sheets, the asset "Sprites/" + TextSheets: {"kind": "sheets", "sheets": {NAME:
// [sprite path, ...]}}. A tag <sprite="NAME" index=N> shows the Nth sprite of the sheet NAME, else the
// Nth sprite, in list order, of the atlas at the path NAME; nullptr, without a log, when neither has one.
inline constexpr std::string_view TextSheets = "TextSheets";
const Sprite* FindTextSprite(std::string_view name, int index);
// The names of the rich-text sheets, sorted.
std::vector<std::string> TextSheetNames();

// Whether the sprite's texture file is there to draw it from.
bool HasPicture(const Sprite& sprite);

// Logs "Loading the object " + path + " takes too long time." when more than `timeoutSeconds` have
// passed since `start`.
void ShowLoadingWarning(std::string_view path, std::chrono::steady_clock::time_point start,
                        double timeoutSeconds);

}  // namespace Orvane::Engine::SpriteResources
