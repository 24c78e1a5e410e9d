#include "Engine/Presentation/Sdl/SdlAudio.h"

namespace Orvane::Engine::Presentation {

bool SdlAudio::Open() {
    return false;
}
void SdlAudio::Update() {}
void SdlAudio::Close() {}

}  // namespace Orvane::Engine::Presentation
