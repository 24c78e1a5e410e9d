/*
 * Creates two offscreen textures and publishes this provider and the crew's target in the context;
 * disposal withdraws both.
 */
#include "Features/Inventory/RenderTextureProvider.h"

#include "Engine/Camera/Screen.h"

namespace Orvane::Features::Inventory {

Engine::Task<void> RenderTextureProvider::Provide(Core::GameContext& ctx) {
    renderTexture =
        std::make_unique<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32);
    companionsRenderTexture =
        std::make_unique<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32);
    // A borrowed pointer: companionsRenderTexture stays the owner, and the pointer is set before
    // the target is published so readers find it filled.
    companionsTarget.texture = companionsRenderTexture.get();
    publications_.Slot<RenderTextureProvider>(ctx, this);
    publications_.Slot<Companions::CompanionsRenderTarget>(ctx, &companionsTarget);
    return Engine::CompletedTask();
}

void RenderTextureProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Inventory
