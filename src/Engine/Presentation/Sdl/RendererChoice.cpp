#include "Engine/Presentation/Sdl/RendererChoice.h"

#include <SDL.h>

#include <cstring>

namespace Orvane::Engine::Presentation {

namespace {

constexpr unsigned GlRenderer = 0x1F01;
constexpr int GlxRendererAcceleratedMesa = 0x8186;

// Whether the current GL context draws on the CPU. Mesa says so of itself; without that query, the
// rasterisers that name themselves as software in their renderer string.
bool GlDrawsOnTheCpu(std::string& what) {
    if (SDL_GL_GetCurrentContext() == nullptr)
        return false;
    using QueryInteger = int (*)(int, unsigned*);
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    what = name != nullptr ? reinterpret_cast<const char*>(name) : "GL";
    if (const auto query =
            reinterpret_cast<QueryInteger>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"))) {
        unsigned accelerated = 1;
        if (query(GlxRendererAcceleratedMesa, &accelerated) != 0)
            return accelerated == 0;
    }
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(what.c_str(), software) != nullptr)
            return true;
    return false;
}

}  // namespace

SDL_Renderer* CreateCheapestRenderer(SDL_Window* window, std::string& chosen) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked != nullptr && *asked != '\0') {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        chosen = std::string(asked) + " (asked for by SDL_RENDER_DRIVER)";
        return renderer;
    }
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info;
        std::string what;
        const bool known = SDL_GetRendererInfo(accelerated, &info) == 0;
        // Running a command makes the renderer's context the current one, which the questions go to.
        SDL_RenderClear(accelerated);
        SDL_RenderFlush(accelerated);
        if (!GlDrawsOnTheCpu(what)) {
            chosen = known ? info.name : "accelerated";
            return accelerated;
        }
        SDL_DestroyRenderer(accelerated);
        chosen = "software: " + std::string(known ? info.name : "GL") + " would draw through " + what;
    } else {
        chosen = "software";
    }
    // Else SDL would hand the window's picture on through a GL texture, the very cost avoided here; a
    // setting from the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace Orvane::Engine::Presentation
