#pragma once

namespace Orvane::Game {

// What others ask of the cutscenes before they take the screen or the camera; published in the game's
// context by the cutscenes while they are loaded.
class ICutscenePlayback {
public:
    virtual ~ICutscenePlayback() = default;
    virtual bool AnyIsShowing() const = 0;
};

}  // namespace Orvane::Game
