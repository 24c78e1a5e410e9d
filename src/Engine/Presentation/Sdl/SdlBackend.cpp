/*
 * Puts the game into an SDL window: events come in from it and drawn frames go out to it. Open
 * sets up the window, renderer, drawer and sound in that order, and the destructor takes them down
 * in reverse. In a frame, HandleEvents passes input and focus changes on, and Present rebuilds the
 * draw list and shows it. The size that Resized reads is shared by drawing, input and screenshots,
 * so it has to be read again whenever the window changes size.
 */
#include "Engine/Presentation/Sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/Sdl/RendererChoice.h"
#include "Engine/Presentation/Sdl/SdlDrawer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Orvane::Engine::Presentation {

namespace {
// A variable that is set but empty counts as not set, so DISPLAY="" does not pass for a display.
bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Maps by keycode, so the keyboard layout decides which physical key is W. Keys without an entry
// become Key::Other and are still reported, sharing that one value.
Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKQUOTE:
            return Key::Backquote;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return Key::Other;
    }
}
}  // namespace

void WritePng(const std::string& path, int width, int height, const unsigned char* rgba) {
    // The rows have to be packed without gaps, since the stride is given as width * 4 bytes.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) == 0)
        throw std::runtime_error("cannot write the picture " + path);
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, int width, int height,
                                             std::string& why) {
    if (!HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY") &&
        !HasEnvironment("SDL_VIDEODRIVER")) {
        why = "no display";
        return nullptr;
    }
    // The program's own handlers turn an interrupt into the saving end of the loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. From here on an early return
    // runs the destructor, which cleans up whatever part was made.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE);
    if (backend->window_ != nullptr)
        backend->renderer_ = CreateCheapestRenderer(backend->window_, backend->rendererName_);
    // Covers a missing window as well, since the renderer then stays null. The message is copied
    // out before the return because the destructor makes further SDL calls.
    if (backend->renderer_ == nullptr) {
        why = SDL_GetError();
        return nullptr;
    }
    // The drawer has to exist before Resized, which may hand it the window's surface.
    backend->drawer_ = std::make_unique<SdlDrawer>(backend->renderer_);
    backend->Resized();
    backend->audioOpen_ = backend->audio_.Open();
    return backend;
}

SdlBackend::~SdlBackend() {
    if (audioOpen_)
        audio_.Close();
    // The drawer destroys its textures through the renderer, so it has to go first.
    drawer_.reset();
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    // All of SDL, not only its video: that also closes what it opened on the way (the desktop bus).
    SDL_Quit();
}

// Runs once from Open and again at each size change. A software renderer draws into the window's
// surface, and SDL replaces that surface when the size changes, so the drawer must be given the
// new one or it would write through a stale pointer.
void SdlBackend::Resized() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        drawer_->SetSoftwareTarget(SDL_GetWindowSurface(window_));
    Screen::SetSize(width_, height_);
    input_.SetWindowSize(width_, height_);
}

// Empties the whole queue before returning, so events behind a quit are still handled. BeginFrame
// follows the last event, and false means that the window is to close.
bool SdlBackend::HandleEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Resized();
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    Application::SetFocused(true);
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    Application::SetFocused(false);
                else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                    open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input_.PointerDown(static_cast<float>(event.button.x),
                                       static_cast<float>(event.button.y));
                break;
            case SDL_MOUSEMOTION:
                input_.PointerMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input_.PointerUp(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                break;
            case SDL_KEYDOWN: {
                // Held keys repeat only where typing wants it: rubbing out the console's line.
                const Key key = ToKey(event.key.keysym.sym);
                if (event.key.repeat == 0 || key == Key::Backspace)
                    input_.KeyDown(key);
                break;
            }
            case SDL_KEYUP:
                input_.KeyUp(ToKey(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input_.TextInput(event.text.text);
                break;
            default:
                break;
        }
    }
    input_.BeginFrame();
    if (audioOpen_)
        audio_.Update();
    return open;
}

// Rebuilds list_ from the game's present state, lending the drawer's worker threads to the
// builder. The console comes last and so covers everything else.
void SdlBackend::Draw() {
    BuildDrawList(list_, &drawer_->Workers());
    drawer_->Draw(list_, width_, height_);
    if (input_.ConsoleOpen())
        drawer_->DrawConsole(input_.ConsoleHistory(), input_.ConsoleLine(), width_);
}

void SdlBackend::Present() {
    Draw();
    SDL_RenderPresent(renderer_);
}

void SdlBackend::SaveScreenshot(const std::string& path) {
    // What was shown is gone from the back buffer once presented: the same state is drawn again.
    Draw();
    // Four bytes a pixel: 1280 by 720 takes 3,686,400 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // The pixels have to be read before SDL_RenderPresent, after which the back buffer's contents
    // are undefined. RGBA32 means the bytes R, G, B, A in memory order on any machine, as WritePng
    // expects.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) != 0)
        throw std::runtime_error("cannot read the window's pixels: " + std::string(SDL_GetError()));
    SDL_RenderPresent(renderer_);
    WritePng(path, width_, height_, pixels.data());
}

}  // namespace Orvane::Engine::Presentation
