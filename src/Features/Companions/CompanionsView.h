#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Core/Commands/Command.h"

namespace Orvane::Engine {
class RenderTexture;
}

namespace Orvane::Features::Companions {

enum class CompanionViewCommandType : int32_t { Open = 0, Update = 1, Close = 2 };

// Sent by the HUD's crew button (Open), the card's equip and unequip buttons (Update) and the crew
// window's close buttons (Close); run at once.
struct CompanionsViewCommand : Core::ICommand {
    CompanionViewCommandType type = CompanionViewCommandType::Open;
};

// The offscreen target the crew preview draws into, published by whoever makes the render textures.
struct CompanionsRenderTarget {
    Engine::RenderTexture* texture = nullptr;
};

// What stands on one crew slot's stand point of the preview: the unit view and weapon view keys, empty
// for none.
struct CompanionInventorySlot {
    std::string companion;
    std::string view;
    std::string weaponView;
};

}  // namespace Orvane::Features::Companions
