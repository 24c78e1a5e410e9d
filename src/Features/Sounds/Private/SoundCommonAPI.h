#pragma once

#include <cstdint>

#include "Features/Sounds/SoundFeatureSettings.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class AudioClip;
}

namespace Orvane::Features::Sounds {

class SoundView;

// Looks up the live sounds (the context's bin of SoundView*) and frees them.
class SoundCommonAPI {
public:
    // The first live view with that id, or nullptr.
    static SoundView* FindByID(int32_t id, Core::GameContext& ctx);
    // The first live view whose source plays that clip, or nullptr.
    static SoundView* FindByClip(const Engine::AudioClip* clip, Core::GameContext& ctx);
    // Stops every view of the track, last first, and returns it to the pool.
    static void FreeTrack(SoundTracks track, Core::GameContext& ctx);
    // Takes the view at `index` of the live sounds out and returns it to the pool.
    static void FreeAt(int32_t index, Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Sounds
