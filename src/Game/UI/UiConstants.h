#pragma once

#include "Engine/UI/Color.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Game::UI::UiConstants::Colors {

// "#7C9DC2": the background of reward items without a rarity style of their own.
inline const Engine::Color ItemBgColor{124.0f / 255.0f, 157.0f / 255.0f, 194.0f / 255.0f, 1.0f};

}  // namespace Orvane::Game::UI::UiConstants::Colors
