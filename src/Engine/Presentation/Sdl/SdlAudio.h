#pragma once

#include <memory>

namespace Orvane::Engine::Presentation {

// Plays the game's audio sources through the desktop's sound device. A source whose clip has a WAV file
// is heard with its volume (and its mixer groups'), pitch and loop; a clip without a file is silent.
// Without a sound device the game goes on without sound.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default output device; false, with one line in the log, when there is none.
    bool Open();
    // Once a frame, on the main thread: starts, moves, pauses and ends the voices as the sources say.
    void Update();
    void Close();

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace Orvane::Engine::Presentation
