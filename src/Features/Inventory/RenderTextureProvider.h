#pragma once

#include <memory>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Features/Companions/CompanionsView.h"

namespace Orvane::Features::Inventory {

// The offscreen targets the inventory's previews draw into: the character's and bike's, and the crew's.
// Made once at start, the screen's size with a 32-bit depth buffer, and kept for the whole run.
class RenderTextureProvider final : public Core::DataProvider {
public:
    std::unique_ptr<Engine::RenderTexture> renderTexture;
    std::unique_ptr<Engine::RenderTexture> companionsRenderTexture;
    // The crew preview's view of companionsRenderTexture.
    Companions::CompanionsRenderTarget companionsTarget;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Inventory
