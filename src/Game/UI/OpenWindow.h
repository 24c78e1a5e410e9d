#pragma once

#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Game/UI/KitNamespace.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Game::UI {

// The presenter of P's window in the game's window manager; null without a window manager or a
// presenter of that type under P's key.
template <class P>
P* FindWindow(Core::GameContext& ctx) {
    UIModule* module = ctx.Find<UIModule>();
    return module != nullptr ? dynamic_cast<P*>(module->Get(P::WindowKey)) : nullptr;
}

// Opens P's window with its data: the arguments go to P's SetData first. Returns the presenter, so
// that the caller may wait for it to close; null (logged) where the window cannot be found. An open
// window takes the new data but does not open twice.
template <class P, class... Args>
P* Open(Core::GameContext& ctx, Args&&... args) {
    UIModule* module = ctx.Find<UIModule>();
    if (module == nullptr) {
        Engine::Log::Error(std::string("No window manager to open ") + P::WindowKey);
        return nullptr;
    }
    P* presenter = FindWindow<P>(ctx);
    if (presenter == nullptr) {
        Engine::Log::Error(std::string("No presenters registered for key ") + P::WindowKey);
        return nullptr;
    }
    if constexpr (sizeof...(Args) > 0)
        presenter->SetData(std::forward<Args>(args)...);
    module->Open(P::WindowKey, ctx);
    return presenter;
}

}  // namespace Orvane::Game::UI
