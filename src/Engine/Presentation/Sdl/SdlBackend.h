#pragma once

#include <memory>
#include <string>

#include "Engine/Presentation/Backend.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/InputMapping.h"
#include "Engine/Presentation/Sdl/SdlAudio.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Orvane::Engine::Presentation {

class SdlDrawer;

// The game in a desktop window: draws the scene and the interface each frame, turns the window's mouse
// and keyboard into the game's input, reports focus changes and plays the sound.
class SdlBackend final : public Backend {
public:
    // The window, or nullptr with the reason in `why`: no display (neither DISPLAY nor WAYLAND_DISPLAY,
    // unless SDL_VIDEODRIVER names a driver), or SDL could not start its video or make the window.
    // Sets the game's screen size to the window's.
    static std::unique_ptr<SdlBackend> Open(const std::string& title, int width, int height,
                                            std::string& why);
    ~SdlBackend() override;

    // Which renderer presents the picture, and why (CreateCheapestRenderer).
    const std::string& rendererName() const { return rendererName_; }

    bool HandleEvents() override;
    void Present() override;
    void SaveScreenshot(const std::string& path) override;

private:
    SdlBackend() = default;
    void Draw();
    void Resized();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    std::unique_ptr<SdlDrawer> drawer_;
    DrawList list_;
    InputMapping input_;
    SdlAudio audio_;
    bool audioOpen_ = false;
    int width_ = 0;
    int height_ = 0;
};

// Writes RGBA pixels, rows from the top, as a PNG file; throws std::runtime_error when it cannot.
void WritePng(const std::string& path, int width, int height, const unsigned char* rgba);

}  // namespace Orvane::Engine::Presentation
