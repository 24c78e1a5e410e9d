#pragma once

#include <cstdint>
#include <string>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Utils/Easings.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class AssetNode;
class AudioMixer;
class AudioMixerGroup;
}  // namespace Orvane::Engine

namespace Orvane::Features::Sounds {

// The mixer, its groups and the volume of each track, published in the game context. Volumes are kept
// normalised (0.0001 to 10) in the fields and in decibels in the mixer. Designer data: {"targetAudioMixer",
// "masterAudioMixerGroup", "musicAudioMixerGroup", "sfxAudioMixerGroup", "uiAudioMixerGroup" (group names;
// the other three route into the master group), "mixerValuesMultiplier"?, "overrideMixerSettings"?, the
// four "...VolumeParameter" names?, and per track "...Volume"?, "...On"?, "muted...Volume"?}.
class SoundFeatureSettings final : public Core::DataProvider {
public:
    enum class SoundTracks : int32_t { Sfx = 0, Music = 1, Master = 2 };
    enum class ControlTrackModes : int32_t { Mute = 0, Unmute = 1, SetVolume = 2 };

    static constexpr float MINIMAL_VOLUME = 0.0001f;
    static constexpr float MAX_VOLUME = 10.0f;
    static constexpr float DEFAULT_VOLUME = 1.0f;

    Engine::AudioMixer* targetAudioMixer = nullptr;
    Engine::AudioMixerGroup* masterAudioMixerGroup = nullptr;
    Engine::AudioMixerGroup* musicAudioMixerGroup = nullptr;
    Engine::AudioMixerGroup* sfxAudioMixerGroup = nullptr;
    Engine::AudioMixerGroup* uiAudioMixerGroup = nullptr;
    float mixerValuesMultiplier = 20.0f;
    bool overrideMixerSettings = true;
    std::string masterVolumeParameter = "MasterVolume";
    std::string musicVolumeParameter = "MusicVolume";
    std::string sfxVolumeParameter = "SfxVolume";
    std::string uiVolumeParameter = "UIVolume";
    float masterVolume = DEFAULT_VOLUME;
    bool masterOn = true;
    float mutedMasterVolume = 0.0f;
    float musicVolume = DEFAULT_VOLUME;
    bool musicOn = true;
    float mutedMusicVolume = 0.0f;
    float sfxVolume = DEFAULT_VOLUME;
    bool sfxOn = true;
    float mutedSfxVolume = 0.0f;
    float uiVolume = DEFAULT_VOLUME;
    bool uiOn = true;
    float mutedUIVolume = 0.0f;

    // Without designer data: the mixer "Main" with the groups "Master", "Music", "Sfx" and "UI".
    SoundFeatureSettings();
    void ReadData(const Engine::AssetNode& node);

    // The published settings; throws std::logic_error when none are.
    static SoundFeatureSettings& From(Core::GameContext& ctx);

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    // Ends the track fades still running.
    void Dispose(Core::GameContext& ctx) override;

    // v of 0 or less (or not a number) becomes MINIMAL_VOLUME, so silence is -80 dB. Other tracks are
    // ignored.
    void SetTrackVolume(SoundTracks track, float v);
    float GetTrackVolume(SoundTracks track) const;
    float NormalizedToMixerVolume(float v) const;
    float MixerVolumeToNormalized(float m) const;
    void GetTrackVolumes();
    void ApplyTrackVolumes();

    // Cancelled when the settings go: what runs on later frames for the sounds ends with them.
    Engine::CancellationToken Alive() const { return alive_.Token(); }

    // Mute keeps the mixer value to come back to; Unmute goes back to it.
    void ControlTrack(SoundTracks track, ControlTrackModes mode, float volume);
    // From `initial` to `final` on unscaled time; only the settings going away ends it early.
    Engine::Task<void> FadeTrackTask(SoundTracks track, float duration, float initial, float final,
                                     Core::Ease ease);

private:
    const std::string* Parameter(SoundTracks track) const;
    void RouteGroups();

    std::string mixerName_ = "Main";
    std::string groupNames_[4] = {"Master", "Music", "Sfx", "UI"};
    Engine::CancellationTokenSource alive_;
    Core::Publications publications_;
};

// The eased share of a fade done after `elapsed` of `duration` seconds, from 0 to 1.
float FadeProgress(Core::EasingFunction ease, double elapsed, double duration);

using SoundTracks = SoundFeatureSettings::SoundTracks;
using ControlTrackModes = SoundFeatureSettings::ControlTrackModes;

}  // namespace Orvane::Features::Sounds
