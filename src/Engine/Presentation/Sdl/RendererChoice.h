#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Orvane::Engine::Presentation {

// The renderer that shows the window's picture the cheapest way the machine offers. The drawer fills the
// picture on the CPU, so a GL renderer pays off only on real graphics hardware: through a software
// rasteriser (a virtual display, a machine without a driver) presenting costs several times what SDL's
// own software renderer costs to copy the same picture to the window. Asked for by SDL_RENDER_DRIVER,
// SDL's choice is kept. nullptr with SDL's error when none opens; `chosen` says which and why.
SDL_Renderer* CreateCheapestRenderer(SDL_Window* window, std::string& chosen);

}  // namespace Orvane::Engine::Presentation
