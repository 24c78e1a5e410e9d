#pragma once

namespace Orvane::Engine::Presentation {

// Stand-in until the sound output arrives: opens nothing and plays nothing.
class SdlAudio {
public:
    bool Open();
    void Update();
    void Close();
};

}  // namespace Orvane::Engine::Presentation
