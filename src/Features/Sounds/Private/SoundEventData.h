#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/Sounds/SoundFeatureSettings.h"

namespace Orvane::Engine {
class AssetNode;
class AudioClip;
}  // namespace Orvane::Engine

namespace Orvane::Features::Sounds {

// What one sound key plays: one of its clips, chosen at random, on its track.
class SoundEventData final : public Core::IConfig {
public:
    std::string key;
    SoundTracks soundTrack = SoundTracks::Sfx;
    std::vector<const Engine::AudioClip*> clip;
    bool loop = false;
    float volumeMultiplier = 1.0f;

    std::string_view Key() const override { return key; }
    // {"key", "soundTrack": "Sfx" | "Music" | "Master", "clip": [clip key, ...] (at least one), "loop"?,
    // "volumeMultiplier"? (0 to 1)}. A clip key names assets/Sounds/<key>.wav; without that file it is
    // silent.
    static SoundEventData Read(const Engine::AssetNode& node);
};

// The sound events, published in the key bin of SoundEventData by the hash of their key.
class SoundGroup final : public Core::StaticDataProvider<SoundEventData> {};

}  // namespace Orvane::Features::Sounds
