/*
 * Keeps track volumes in step between normalised fields and a mixer that works in decibels. The
 * constructor routes the default groups, and ReadData replaces names and values and routes again.
 * Provide then publishes the object for From to find, and Dispose withdraws it after cancelling
 * the token that running fades wait on. Volume changes for one track, whether set directly, faded,
 * muted or unmuted, go through SetTrackVolume, which writes the mixer and the field together.
 * ApplyTrackVolumes instead pushes the stored fields to the mixer in one go.
 */
#include "Features/Sounds/SoundFeatureSettings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"

namespace Orvane::Features::Sounds {

float FadeProgress(Core::EasingFunction ease, double elapsed, double duration) {
    // A fade of no length is there at once, not at 0/0.
    const float t = duration > 0.0 ? ease(static_cast<float>(elapsed / duration)) : 1.0f;
    // NaN is tested first because std::clamp would let it through. The clamp then holds curves
    // that overshoot within the two volumes of the fade. With a linear curve, 0.5 s of 2 s gives
    // 0.25.
    return std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
}

namespace {
enum GroupIndex { MasterGroup = 0, MusicGroup = 1, SfxGroup = 2, UIGroup = 3 };

// A normalised volume as designers may write it: within the mixer's range.
float Volume(const Engine::AssetNode& node, std::string_view field, float otherwise) {
    const float value = node.OptionalFloat(field).value_or(otherwise);
    // Written as a negated range test so that NaN, which fails each comparison, is rejected too.
    if (!(value >= 0.0f && value <= SoundFeatureSettings::MAX_VOLUME))
        node.Field(field).Fail("must be from 0 to 10");
    return value;
}
}  // namespace

// Routes with the built-in names, so the mixer and group pointers are set even when ReadData is
// not called.
SoundFeatureSettings::SoundFeatureSettings() {
    RouteGroups();
}

void SoundFeatureSettings::ReadData(const Engine::AssetNode& node) {
    // An absent name keeps the current one, whereas absent numbers and switches below go back to
    // fixed defaults, even on a second read.
    mixerName_ = node.OptionalString("targetAudioMixer").value_or(mixerName_);
    groupNames_[MasterGroup] =
        node.OptionalString("masterAudioMixerGroup").value_or(groupNames_[MasterGroup]);
    groupNames_[MusicGroup] = node.OptionalString("musicAudioMixerGroup").value_or(groupNames_[MusicGroup]);
    groupNames_[SfxGroup] = node.OptionalString("sfxAudioMixerGroup").value_or(groupNames_[SfxGroup]);
    groupNames_[UIGroup] = node.OptionalString("uiAudioMixerGroup").value_or(groupNames_[UIGroup]);
    mixerValuesMultiplier = node.OptionalFloat("mixerValuesMultiplier").value_or(20.0f);
    // MixerVolumeToNormalized divides by this value, and a negative one would turn louder into
    // quieter.
    if (!(mixerValuesMultiplier > 0.0f))
        node.Field("mixerValuesMultiplier").Fail("must be above 0");
    overrideMixerSettings = node.OptionalBool("overrideMixerSettings").value_or(true);
    masterVolumeParameter = node.OptionalString("masterVolumeParameter").value_or(masterVolumeParameter);
    musicVolumeParameter = node.OptionalString("musicVolumeParameter").value_or(musicVolumeParameter);
    sfxVolumeParameter = node.OptionalString("sfxVolumeParameter").value_or(sfxVolumeParameter);
    uiVolumeParameter = node.OptionalString("uiVolumeParameter").value_or(uiVolumeParameter);
    masterVolume = Volume(node, "masterVolume", DEFAULT_VOLUME);
    musicVolume = Volume(node, "musicVolume", DEFAULT_VOLUME);
    sfxVolume = Volume(node, "sfxVolume", DEFAULT_VOLUME);
    uiVolume = Volume(node, "uiVolume", DEFAULT_VOLUME);
    masterOn = node.OptionalBool("masterOn").value_or(true);
    musicOn = node.OptionalBool("musicOn").value_or(true);
    sfxOn = node.OptionalBool("sfxOn").value_or(true);
    uiOn = node.OptionalBool("uiOn").value_or(true);
    mutedMasterVolume = node.OptionalFloat("mutedMasterVolume").value_or(0.0f);
    mutedMusicVolume = node.OptionalFloat("mutedMusicVolume").value_or(0.0f);
    mutedSfxVolume = node.OptionalFloat("mutedSfxVolume").value_or(0.0f);
    mutedUIVolume = node.OptionalFloat("mutedUIVolume").value_or(0.0f);
    // Must come last: the pointers set by the constructor still belong to the old names, and
    // routing reads the names just stored.
    RouteGroups();
}

// The mixer as designers built it: each track's group driven by its parameter, the tracks routed into
// the master group, every parameter at 0 dB until the game sets it.
void SoundFeatureSettings::RouteGroups() {
    targetAudioMixer = &Engine::Audio::Mixer(mixerName_);
    Engine::AudioMixerGroup* groups[4] = {};
    // Same order as GroupIndex, because one index below picks the group, its name and its
    // parameter.
    const std::string* parameters[4] = {&masterVolumeParameter, &musicVolumeParameter, &sfxVolumeParameter,
                                        &uiVolumeParameter};
    for (int i = 0; i < 4; ++i) {
        groups[i] = &targetAudioMixer->Group(groupNames_[i]);
        groups[i]->volumeParameter = *parameters[i];
        float unused = 0.0f;
        // Just a parameter the mixer does not report yet is set to 0 dB, so routing a second time
        // keeps levels already in place.
        if (!targetAudioMixer->GetFloat(*parameters[i], unused))
            targetAudioMixer->SetFloat(*parameters[i], 0.0f);
    }
    // Designers may give a track the master group's name; the check keeps that group from becoming
    // its own parent.
    for (int i = MusicGroup; i <= UIGroup; ++i)
        if (groups[i] != groups[MasterGroup])
            groups[i]->parent = groups[MasterGroup];
    masterAudioMixerGroup = groups[MasterGroup];
    musicAudioMixerGroup = groups[MusicGroup];
    sfxAudioMixerGroup = groups[SfxGroup];
    uiAudioMixerGroup = groups[UIGroup];
}

SoundFeatureSettings& SoundFeatureSettings::From(Core::GameContext& ctx) {
    SoundFeatureSettings* settings = ctx.Get<SoundFeatureSettings>();
    if (settings == nullptr)
        throw std::logic_error("The game context holds no SoundFeatureSettings");
    return *settings;
}

Engine::Task<void> SoundFeatureSettings::Provide(Core::GameContext& ctx) {
    // Publishes this very object, so Dispose has to withdraw it before the object goes away.
    publications_.Slot<SoundFeatureSettings>(ctx, this);
    co_return;
}

void SoundFeatureSettings::Dispose(Core::GameContext&) {
    // Cancelling comes before withdrawal, so fades waiting for their next frame are told to end
    // while the settings are still published.
    if (!alive_.IsDisposed())
        alive_.Cancel();
    publications_.Withdraw();
}

// Gives null for a value outside the three tracks, which callers test before touching the mixer.
// The UI volume has no SoundTracks value and so cannot be reached this way.
const std::string* SoundFeatureSettings::Parameter(SoundTracks track) const {
    switch (track) {
        case SoundTracks::Sfx:
            return &sfxVolumeParameter;
        case SoundTracks::Music:
            return &musicVolumeParameter;
        case SoundTracks::Master:
            return &masterVolumeParameter;
    }
    return nullptr;
}

void SoundFeatureSettings::SetTrackVolume(SoundTracks track, float v) {
    const std::string* parameter = Parameter(track);
    if (parameter == nullptr)
        return;
    // log10 of 0 is minus infinity and of a negative number NaN; the floor keeps the decibel value
    // finite.
    if (!(v > 0.0f))
        v = MINIMAL_VOLUME;
    // With the multiplier at 20, 1 becomes 0 dB, 0.1 becomes -20 dB and 10 becomes +20 dB.
    targetAudioMixer->SetFloat(*parameter, std::log10(v) * mixerValuesMultiplier);
    switch (track) {
        case SoundTracks::Sfx:
            sfxVolume = v;
            break;
        case SoundTracks::Music:
            musicVolume = v;
            break;
        case SoundTracks::Master:
            masterVolume = v;
            break;
    }
}

float SoundFeatureSettings::GetTrackVolume(SoundTracks track) const {
    const std::string* parameter = Parameter(track);
    float value = 1.0f;
    if (parameter != nullptr)
        targetAudioMixer->GetFloat(*parameter, value);
    return MixerVolumeToNormalized(value);
}

float SoundFeatureSettings::NormalizedToMixerVolume(float v) const {
    return std::log10(v) * mixerValuesMultiplier;
}

// Inverse of NormalizedToMixerVolume under the same multiplier: -20 dB at 20 gives 10^-1, or 0.1.
float SoundFeatureSettings::MixerVolumeToNormalized(float m) const {
    return std::pow(10.0f, m / mixerValuesMultiplier);
}

// Overwrites the three fields with what the mixer holds now; uiVolume is left as it is.
void SoundFeatureSettings::GetTrackVolumes() {
    masterVolume = GetTrackVolume(SoundTracks::Master);
    musicVolume = GetTrackVolume(SoundTracks::Music);
    sfxVolume = GetTrackVolume(SoundTracks::Sfx);
}

void SoundFeatureSettings::ApplyTrackVolumes() {
    if (!overrideMixerSettings)
        return;
    targetAudioMixer->SetFloat(masterVolumeParameter, NormalizedToMixerVolume(masterVolume));
    targetAudioMixer->SetFloat(musicVolumeParameter, NormalizedToMixerVolume(musicVolume));
    targetAudioMixer->SetFloat(sfxVolumeParameter, NormalizedToMixerVolume(sfxVolume));
    targetAudioMixer->SetFloat(uiVolumeParameter, NormalizedToMixerVolume(uiVolume));
    // Runs after the volumes are written, or they would lift a switched-off track again. Just the
    // mixer is lowered: the field keeps its volume for when the track is switched on.
    const std::pair<bool, const std::string*> tracks[] = {{masterOn, &masterVolumeParameter},
                                                          {musicOn, &musicVolumeParameter},
                                                          {sfxOn, &sfxVolumeParameter},
                                                          {uiOn, &uiVolumeParameter}};
    for (const auto& [on, parameter] : tracks)
        if (!on)
            targetAudioMixer->SetFloat(*parameter, -80.0f);
}

void SoundFeatureSettings::ControlTrack(SoundTracks track, ControlTrackModes mode, float volume) {
    const std::string* parameter = Parameter(track);
    if (parameter == nullptr)
        return;
    // The last branch can only mean Master, since other values returned above.
    float* muted = track == SoundTracks::Sfx     ? &mutedSfxVolume
                   : track == SoundTracks::Music ? &mutedMusicVolume
                                                 : &mutedMasterVolume;
    bool* on = track == SoundTracks::Sfx ? &sfxOn : track == SoundTracks::Music ? &musicOn : &masterOn;
    switch (mode) {
        case ControlTrackModes::Mute:
            // Read before SetTrackVolume lowers the parameter, or the level to return to would be
            // lost. It is stored in decibels, unlike the volume fields: 0.5 is kept as about -6 dB
            // at a multiplier of 20.
            targetAudioMixer->GetFloat(*parameter, *muted);
            *on = false;
            SetTrackVolume(track, 0.0f);
            break;
        case ControlTrackModes::Unmute:
            *on = true;
            // The saved decibels are converted back because SetTrackVolume takes a normalised
            // value. Without an earlier mute the default 0 dB gives a volume of 1.
            SetTrackVolume(track, MixerVolumeToNormalized(*muted));
            break;
        case ControlTrackModes::SetVolume:
            SetTrackVolume(track, volume);
            break;
        default:
            return;
    }
    GetTrackVolumes();
}

Engine::Task<void> SoundFeatureSettings::FadeTrackTask(SoundTracks track, float duration, float initial,
                                                       float final, Core::Ease ease) {
    const Engine::CancellationToken alive = Alive();
    const Core::EasingFunction curve = Core::Easings::Get(ease);
    const double started = Engine::Time::unscaledTime();
    // Elapsed time is measured from the start rather than summed per frame, so errors do not build
    // up. A duration of 0 still makes one pass, already at the final volume; a negative one skips
    // the loop.
    for (double elapsed = 0.0; elapsed <= duration; elapsed = Engine::Time::unscaledTime() - started) {
        // Interpolates normalised volume, not decibels: halfway from 1 to 0 on a linear curve is
        // 0.5, about -6 dB.
        SetTrackVolume(track, initial + (final - initial) * FadeProgress(curve, elapsed, duration));
        co_await Engine::NextFrame(alive);
    }
    // The last pass usually falls short of the full duration, so the exact end value is set here.
    SetTrackVolume(track, final);
}

}  // namespace Orvane::Features::Sounds
