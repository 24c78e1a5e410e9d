/*
 * Gathers everything one sound request can ask for in a plain aggregate, so a caller starts from
 * the defaults and changes just what it needs. Copying it copies the raw pointers too, so copies
 * share the same mixer group and transform.
 */
#pragma once

#include <cstdint>

#include "Core/Utils/Easings.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Vector.h"
#include "Features/Sounds/SoundFeatureSettings.h"

namespace Orvane::Engine {
class AudioMixerGroup;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Sounds {

// How one sound is played; Default() is a one-shot effect at the origin at full volume.
struct SoundPlayOptions {
    SoundTracks soundTrack = SoundTracks::Sfx;
    Engine::Vector3 location{0.0f};
    bool loop = false;
    float volume = 1.0f;
    int32_t id = 0;
    // Fade in from fadeInitialVolume to volume.
    bool fade = false;
    // With the other defaults left alone, setting just fade asks for a linear rise from 0 to 1
    // with a duration of 1.
    float fadeInitialVolume = 0.0f;
    float fadeDuration = 1.0f;
    Core::Ease ease = Core::Ease::Linear;
    bool persistent = false;
    // Replaces the track's group.
    Engine::AudioMixerGroup* audioGroup = nullptr;
    float pitch = 1.0f;
    float playbackTime = 0.0f;
    float playbackDuration = 0.0f;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    bool soloSingleTrack = false;
    bool soloAllTracks = false;
    bool autoUnSoloOnEnd = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int32_t priority = 128;
    float reverbZoneMix = 1.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool doNotAutoRecycleIfNotDonePlaying = false;
    // Not owned: the options never free the transform.
    Engine::Transform* attachToTransform = nullptr;
    // This flag and the three like it are separate from their curves: filling in a curve alone
    // leaves its flag false.
    bool useCustomRolloffCurve = false;
    Engine::AudioCurve customRolloffCurve;
    bool useSpatialBlendCurve = false;
    Engine::AudioCurve spatialBlendCurve;
    bool useReverbZoneMixCurve = false;
    Engine::AudioCurve reverbZoneMixCurve;
    bool useSpreadCurve = false;
    Engine::AudioCurve spreadCurve;

    // A fresh value on each call, so changing one result leaves later ones untouched.
    static SoundPlayOptions Default() { return {}; }
};

}  // namespace Orvane::Features::Sounds
