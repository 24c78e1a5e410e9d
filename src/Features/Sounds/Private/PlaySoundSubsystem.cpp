/*
 * Starts sounds on pooled views. Run turns a key into a sound event, picks a clip and fills the
 * options; PlaySfx fills them from its arguments; both end in PlaySound, which sets up the audio
 * source, plays it and puts the view in the context's bin of live sounds. The other sound
 * subsystems find, fade and free sounds through that bin, so a view has to be in it to be
 * controlled or recycled.
 */
#include "Features/Sounds/Private/PlaySoundSubsystem.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "Core/Context/KeyBin.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Random.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/Printable.h"
#include "Features/Sounds/Private/SoundEventData.h"
#include "Features/Sounds/Private/SoundFades.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

namespace {

// An empty track means every live view. Only views in the bin at this moment are touched; a sound
// started later is not muted by an earlier solo.
void SetMuted(Core::GameContext& ctx, std::optional<SoundTracks> track, bool muted) {
    for (SoundView* view : ctx.GetBin<SoundView*>())
        if (!track || view->track == *track)
            view->source->mute = muted;
}

// Unmutes the solo's track (or every track) after whole seconds.
Engine::Task<void> UnSoloAfter(Core::GameContext& ctx, float seconds, std::optional<SoundTracks> track,
                               Engine::CancellationToken alive) {
    // The cast drops the fraction: 3.7 waits for 3, and anything below 1 unmutes without waiting.
    const int32_t wholeSeconds = static_cast<int32_t>(seconds);
    if (wholeSeconds > 0)
        co_await Engine::Delay(wholeSeconds, alive);
    SetMuted(ctx, track, false);
}

}  // namespace

void PlaySoundSubsystem::Run(PlaySoundCommand command, Core::GameContext& ctx) {
    // Events are stored by the hash of their key, so the lookup hashes the command's key the same
    // way. The original text is kept for the error message.
    SoundEventData* event = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<SoundEventData*>(), Core::StringHash(command.key), event))
        throw std::runtime_error("No sound event for the key " + Engine::Printable(command.key));
    const auto count = static_cast<int32_t>(event->clip.size());
    // The upper bound is exclusive, so with 3 clips the index is 0, 1 or 2. This relies on the
    // event having at least one clip, which SoundEventData::Read enforces.
    const Engine::AudioClip* clip =
        event->clip[static_cast<std::size_t>(Engine::Random::Global().Range(0, count))];
    SoundPlayOptions options = SoundPlayOptions::Default();
    options.soundTrack = event->soundTrack;
    options.loop = event->loop;
    options.volume = event->volumeMultiplier;
    options.id = command.id;
    // A looping sound has no natural end. Without this flag SoundViewSubsystem would take the view
    // back after a single pass of the clip.
    options.persistent = event->loop;
    PlaySound(ctx, clip, options);
}

SoundView* PlaySoundSubsystem::PlaySound(Core::GameContext& ctx, const Engine::AudioClip* clip,
                                         const SoundPlayOptions& options) {
    SoundFeatureSettings& settings = SoundFeatureSettings::From(ctx);
    SoundView* view = options.attachToTransform != nullptr
                          ? Core::CreatePooled<SoundView>(ctx, options.attachToTransform)
                          : Core::CreatePooled<SoundView>(ctx);
    // Without a clip the recycle time is 0, so a view that is not persistent goes back to the pool
    // on the next update of SoundViewSubsystem.
    const float length = clip != nullptr ? clip->length() : 0.0f;
    // Pitch changes the playing speed: a clip of 3 seconds at pitch 1.5 lasts 2. The absolute
    // value keeps the time positive for a negative pitch.
    view->recycleTime = length / std::fabs(options.pitch);

    Engine::AudioSource& source = *view->source;
    view->tr->SetPosition(options.location);
    // The view comes from the pool and may still carry the setup of its last sound, so each of
    // these properties is written again, even when the option holds a default.
    source.SetClip(clip);
    source.SetPitch(options.pitch);
    source.spatialBlend = options.spatialBlend;
    source.panStereo = options.panStereo;
    source.loop = options.loop;
    source.bypassEffects = options.bypassEffects;
    source.bypassListenerEffects = options.bypassListenerEffects;
    source.bypassReverbZones = options.bypassReverbZones;
    source.priority = options.priority;
    source.reverbZoneMix = options.reverbZoneMix;
    source.dopplerLevel = options.dopplerLevel;
    source.spread = options.spread;
    source.rolloffMode = options.rolloffMode;
    source.minDistance = options.minDistance;
    source.maxDistance = options.maxDistance;
    source.SetTime(options.playbackTime);
    if (options.useSpreadCurve)
        source.SetCustomCurve(Engine::AudioSourceCurveType::Spread, options.spreadCurve);
    if (options.useCustomRolloffCurve)
        source.SetCustomCurve(Engine::AudioSourceCurveType::CustomRolloff, options.customRolloffCurve);
    if (options.useSpatialBlendCurve)
        source.SetCustomCurve(Engine::AudioSourceCurveType::SpatialBlend, options.spatialBlendCurve);
    if (options.useReverbZoneMixCurve)
        source.SetCustomCurve(Engine::AudioSourceCurveType::ReverbZoneMix, options.reverbZoneMixCurve);

    // Anything other than Sfx and Music goes to the master group.
    source.outputAudioMixerGroup = options.soundTrack == SoundTracks::Sfx ? settings.sfxAudioMixerGroup
                                   : options.soundTrack == SoundTracks::Music
                                       ? settings.musicAudioMixerGroup
                                       : settings.masterAudioMixerGroup;
    // An explicit group replaces the one chosen by the track. The view still counts as a sound of
    // its track for muting and freeing.
    if (options.audioGroup != nullptr)
        source.outputAudioMixerGroup = options.audioGroup;

    source.SetVolume(options.volume);
    source.Play();
    // The fade ends at options.volume, the same volume the source was just given, and runs on by
    // itself after this method returns.
    if (options.fade)
        Engine::Forget(
            FadeSound(view, options.fadeDuration, options.fadeInitialVolume, options.volume, options.ease));

    if (options.soloSingleTrack || options.soloAllTracks) {
        // If both solo flags are set, the single track wins.
        const std::optional<SoundTracks> soloed =
            options.soloSingleTrack ? std::optional<SoundTracks>(options.soundTrack) : std::nullopt;
        // The view joins its track only below; it is unmuted whether it was in the bin already or not.
        SetMuted(ctx, soloed, true);
        source.mute = false;
        if (options.autoUnSoloOnEnd)
            Engine::Forget(UnSoloAfter(ctx, options.soloSingleTrack ? length : length - options.playbackTime,
                                       soloed, settings.Alive()));
    }

    // Later commands look these fields up: id for control and fades, track for track commands,
    // persistent for recycling. They are overwritten on each play because the view is reused.
    view->id = options.id;
    view->track = options.soundTrack;
    view->persistent = options.persistent;
    view->playbackTime = options.playbackTime;
    view->playbackDuration = options.playbackDuration;
    Core::Bin<SoundView*>& live = ctx.GetBin<SoundView*>();
    // A view must be in the bin only once: a duplicate would have its recycle time counted down
    // twice per update and be freed twice.
    if (Core::IndexOf(live, view) < 0)
        Core::Add(live, view);
    return view;
}

SoundView* PlaySoundSubsystem::PlaySfx(Core::GameContext& ctx, const Engine::AudioClip* clip,
                                       Engine::AudioMixerGroup* audioGroup, float volume, float pitch,
                                       int32_t priority) {
    SoundPlayOptions options = SoundPlayOptions::Default();
    options.location = Engine::Vector3(1.0f);
    // A null group is allowed; PlaySound then routes the effect by the track of the default
    // options.
    options.audioGroup = audioGroup;
    options.volume = volume;
    options.pitch = pitch;
    // Values from 0 to 256 pass unchanged: -1 becomes 128 and 300 becomes 256, but 0 stays 0.
    options.priority = priority < 0 ? 128 : priority > 256 ? 256 : priority;
    return PlaySound(ctx, clip, options);
}

}  // namespace Orvane::Features::Sounds
