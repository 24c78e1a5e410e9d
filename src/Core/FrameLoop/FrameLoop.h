#pragma once

#include <string_view>

#include "Core/Commands/Lifecycle.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

class GameContext;

// The per-frame and per-physics-step passes over the subsystems, and the save on pause and focus loss.
// The game initializer owns one and calls it from the engine's frame callbacks; it fills the lists at
// the end of its initialisation and sets the context when it has one.
class FrameLoop {
public:
    List<IUpdate*> updates;
    List<IFixedUpdate*> fixedUpdates;
    UpdateVars updateVars;
    GameContext* gameContext = nullptr;
    bool initializationCompleted = false;

    // One rendered frame: fills updateVars, then runs the per-frame pass. An error of a subsystem ends
    // this frame's pass and is logged; the next frame starts again from the first subsystem.
    void Update();
    // One physics step, with the engine's step length; errors as in Update.
    void FixedUpdate();

    // The pieces of Update, for an initializer that runs its own guarded pass.
    void FillUpdateVars();
    // Calls every entry by index, re-reading the count, so a subsystem appended during the pass is
    // updated in it. An exception leaves the pass and reaches the caller.
    void RunUpdates();
    void RunFixedUpdates(float dt);

    // Paused (true) and focus lost (false) each save once the context is set; resuming and gaining
    // focus do nothing.
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationFocus(bool hasFocus);

private:
    void SaveAndStep(std::string_view bootStep);
};

}  // namespace Orvane::Core
