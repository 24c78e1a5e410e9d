#pragma once

#include <string>

namespace Orvane::Engine::Presentation {

class BandWorkers;
struct DrawList;

// What shows the game to the player; the program calls it between frames. Nothing above the engine
// layer knows which one runs.
class Backend {
public:
    virtual ~Backend() = default;

    // Window events and the player's input, before the next frame's update. False once the player has
    // closed the window: the program then ends as on any other end, saving first.
    virtual bool HandleEvents() = 0;
    // Shows the state the last frame left.
    virtual void Present() = 0;
    // Writes what Present showed last as a PNG file; throws std::runtime_error naming what failed.
    virtual void SaveScreenshot(const std::string& path) = 0;
};

// Tests, CI and --headless: nothing is shown and nothing read, but the interface is laid out for the
// screen as a window would lay it out.
class HeadlessBackend final : public Backend {
public:
    bool HandleEvents() override { return true; }
    void Present() override;
    void SaveScreenshot(const std::string& path) override;
};

// The frame as a backend draws it: the interface fitted to the screen, the main camera's view of the
// world (nothing without a main camera), then the interface. With `workers`, a large world is listed on
// them too, to the same list.
void BuildDrawList(DrawList& out, BandWorkers* workers = nullptr);

}  // namespace Orvane::Engine::Presentation
