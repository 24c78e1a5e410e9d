#pragma once

#include <cstdint>
#include <memory>

#include "Engine/FrameDriver.h"

namespace Orvane::Engine {
class Preferences;
}  // namespace Orvane::Engine

namespace Orvane::Core {
class GameDataProvider;
class GameInitializer;
}  // namespace Orvane::Core

namespace Orvane::Features::UI {
class LoadingPresenter;
}

namespace Orvane::Features::Initializing {

class OrvaneBoot;

// The game as a program runs it: the start-up hook, then the first scene with the loading window and
// the boot, which launches the main node and its initializer; frames come from the driver. Needs the
// persistent data directory and the main asset database opened. Main thread only.
class GameHost {
public:
    static constexpr const char* BootAsset = "Boot/OrvaneBoot";

    explicit GameHost(Engine::FrameDriver& driver);
    // Destroys the scenes (the initializer is disposed with its object), then the asset objects.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs the start-up hook and builds the first scene; the boot starts at once and goes on in frames.
    void Start();
    // The pause path: the initializer saves the game, then frames run until the write has finished.
    // False when the save file does not hold the tree afterwards; before the node has launched there is
    // nothing to save (the tree is as the file was).
    bool SaveAndWait();

    OrvaneBoot* Boot() const { return boot_; }
    UI::LoadingPresenter* Loading() const { return loading_; }
    Engine::Preferences& Preferences() const { return *preferences_; }
    // The main node's initializer once the node has launched, else null.
    Core::GameInitializer* Initializer() const;
    // The save file's provider once the boot has published it, else null.
    Core::GameDataProvider* SaveData() const;
    // The start-up is over and the heads-up display is open: what a player sees first is there, so a
    // window opened from now on lands above it.
    bool Started() const;

private:
    Engine::FrameDriver& driver_;
    std::unique_ptr<Engine::Preferences> preferences_;
    OrvaneBoot* boot_ = nullptr;
    UI::LoadingPresenter* loading_ = nullptr;
    // The window's focus reaching the initializer: losing it saves, as a phone's game does.
    Engine::CallbackId focusHandler_ = 0;
};

}  // namespace Orvane::Features::Initializing
