/*
 * Carries out the commands that act on sounds already playing, and recycles finished ones. The
 * control subsystems work on the context's shared bin of live views, singly, all together or by
 * track, while track volume and muting go through SoundFeatureSettings. SoundViewSubsystem counts
 * down the recycle time that PlaySound sets and frees views at zero.
 * SoundSettingsInitCommandRunner links the player's switches to the track volumes and needs a
 * settings model in the context first.
 */
#include "Features/Sounds/Private/SoundControlSubsystems.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Features/Settings/SettingsModel.h"
#include "Features/Sounds/Private/SoundCommonAPI.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

namespace {

// Shared by OnAwake and Dispose, since the command must be removed under the name it was added
// with.
constexpr const char* PrintSounds = "print sounds";

// Frees, last first, every live sound the filter picks.
template <class Filter>
void FreeWhere(Core::GameContext& ctx, Filter&& picked) {
    // The filter sees each view before it is freed. Walking from the end matters because FreeAt
    // shortens the list during the loop.
    Core::Bin<SoundView*>& live = ctx.GetBin<SoundView*>();
    for (int32_t i = live.elems.length - 1; i >= 0; --i)
        if (picked(*live.elems.data[i]))
            SoundCommonAPI::FreeAt(i, ctx);
}

// The action must not add or remove live sounds, because the bin is being iterated. Freeing a
// track therefore has its own backward loop in SoundCommonAPI.
template <class Act>
void ForEachOfTrack(Core::GameContext& ctx, SoundTracks track, Act&& act) {
    for (SoundView* view : ctx.GetBin<SoundView*>())
        if (view->track == track)
            act(*view->source);
}

const char* TrackName(SoundTracks track) {
    switch (track) {
        case SoundTracks::Sfx:
            return "Sfx";
        case SoundTracks::Music:
            return "Music";
        case SoundTracks::Master:
            return "Master";
    }
    // Reached only by a value outside the enum; the listing then shows a question mark instead of
    // failing.
    return "?";
}

// Builds a count followed by one line per view, such as "id 4 Music clip theme playing looping
// volume 0.50".
std::string LiveSounds(const Core::Bin<SoundView*>& live) {
    std::string text = fmt::format("sounds: {}", live.elems.length);
    for (const SoundView* view : live) {
        const Engine::AudioSource& source = *view->source;
        text += fmt::format("\n  id {} {} clip {} {}{}{} volume {:.2f}", view->id, TrackName(view->track),
                            source.clip() != nullptr ? source.clip()->key() : std::string("none"),
                            source.isPlaying()  ? "playing"
                            : source.isPaused() ? "paused"
                                                : "stopped",
                            source.loop ? " looping" : "", source.mute ? " muted" : "",
                            // As heard: a track switched off in the settings plays on at no volume.
                            source.EffectiveVolume());
    }
    return text;
}

}  // namespace

void SoundControlSubsystem::Run(SoundControlCommand command, Core::GameContext& ctx) {
    // With byId set, the first live view with that id is used; otherwise the command's own target
    // is taken and the id is ignored.
    SoundView* target =
        command.byId ? SoundCommonAPI::FindByID(command.soundID, ctx) : command.targetSource.Get();
    // The sound may have ended and been recycled before the command ran, so a missing target is
    // not an error.
    if (target == nullptr)
        return;
    switch (command.soundManagerSoundControlEventType) {
        case SoundManagerSoundControlEventType::Pause:
            target->source->Pause();
            break;
        case SoundManagerSoundControlEventType::Resume:
            target->source->Play();
            break;
        case SoundManagerSoundControlEventType::Stop:
            target->source->Stop();
            break;
        case SoundManagerSoundControlEventType::Free: {
            // A target given directly need not be in the live bin. It is then left alone, since
            // only live views may be handed back to the pool.
            const int32_t index = Core::IndexOf(ctx.GetBin<SoundView*>(), target);
            if (index >= 0)
                SoundCommonAPI::FreeAt(index, ctx);
            break;
        }
    }
}

void SoundsAllSoundControlSubsystem::Run(SoundAllSoundsControlCommand command, Core::GameContext& ctx) {
    Core::Bin<SoundView*>& live = ctx.GetBin<SoundView*>();
    switch (command.eventType) {
        case AllSoundsEventType::Pause:
            for (SoundView* view : live)
                view->source->Pause();
            break;
        case AllSoundsEventType::Play:
            for (SoundView* view : live)
                view->source->Play();
            break;
        case AllSoundsEventType::Stop:
            for (SoundView* view : live)
                view->source->Stop();
            break;
        // Takes persistent sounds too. The bin is left untouched while it is iterated and is
        // disposed in one go after the loop, so FreeAt is not used here.
        case AllSoundsEventType::Free:
            for (SoundView* view : live)
                Core::ReclaimPooled(ctx, view, true);
            Core::Dispose(live);
            break;
        case AllSoundsEventType::FreeAllButPersistent:
            FreeWhere(ctx, [](const SoundView& view) { return !view.persistent; });
            break;
        // Tests the source's loop flag, not persistent, so it also catches a looping sound that
        // was played without being marked persistent.
        case AllSoundsEventType::FreeAllLooping:
            FreeWhere(ctx, [](const SoundView& view) { return view.source->loop; });
            break;
    }
}

// The mute, unmute and volume events change the track's settings. The play, pause, stop and free
// events reach only the views that are live when the command runs.
void SoundTrackSubsystem::Run(SoundTrackCommand command, Core::GameContext& ctx) {
    switch (command.trackEventType) {
        case TrackEventType::MuteTrack:
            SoundFeatureSettings::From(ctx).ControlTrack(command.track, ControlTrackModes::Mute,
                                                         command.volume);
            break;
        case TrackEventType::UnmuteTrack:
            SoundFeatureSettings::From(ctx).ControlTrack(command.track, ControlTrackModes::Unmute,
                                                         command.volume);
            break;
        case TrackEventType::SetVolumeTrack:
            SoundFeatureSettings::From(ctx).ControlTrack(command.track, ControlTrackModes::SetVolume,
                                                         command.volume);
            break;
        case TrackEventType::PlayTrack:
            ForEachOfTrack(ctx, command.track, [](Engine::AudioSource& source) { source.Play(); });
            break;
        case TrackEventType::PauseTrack:
            ForEachOfTrack(ctx, command.track, [](Engine::AudioSource& source) { source.Pause(); });
            break;
        case TrackEventType::StopTrack:
            ForEachOfTrack(ctx, command.track, [](Engine::AudioSource& source) { source.Stop(); });
            break;
        case TrackEventType::FreeTrack:
            SoundCommonAPI::FreeTrack(command.track, ctx);
            break;
    }
}

// Keeps the context and its bin for the later updates, so this has to run before OnUpdate.
void SoundViewSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    bin = &context.GetBin<SoundView*>();
    Engine::Console::Current().AddCommand(
        PrintSounds, ": lists what is playing", 0, 0,
        [live = bin](Engine::Console& console, const Engine::Console::Arguments&) {
            // The lambda holds a copy of the bin pointer rather than this subsystem, so the
            // context must outlive the console command; Dispose removes it.
            console.Print(LiveSounds(*live));
        });
}

void SoundViewSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    // Goes backwards because FreeAt removes the current element.
    for (int32_t i = bin->elems.length - 1; i >= 0; --i) {
        SoundView* view = bin->elems.data[i];
        if (view->persistent)
            continue;
        // Counts on vars.dt, not on the unscaled step that slow motion uses. With 0.03 left and
        // steps of 0.016, the view is freed on the second update.
        view->recycleTime -= vars.dt;
        if (view->recycleTime <= 0.0f)
            SoundCommonAPI::FreeAt(i, *gameContext);
    }
}

void SoundViewSubsystem::Dispose() {
    // No bin means OnAwake never ran or Dispose already did, so a repeated call does nothing.
    if (bin == nullptr)
        return;
    Core::Dispose(*bin);
    bin = nullptr;
    // The console is only touched while a runtime exists; at shutdown the runtime may already be
    // gone.
    if (Engine::Runtime::TryCurrent() != nullptr)
        Engine::Console::Current().RemoveCommand(PrintSounds);
}

void SoundSettingsInitCommandRunner::Run(SoundSettingsInitCommand, Core::GameContext& ctx) {
    const Core::Bin<Settings::SettingsModel*>& models = ctx.GetBin<Settings::SettingsModel*>();
    // The switches live in the settings model, so the command must come after the settings are
    // loaded. An empty bin is reported as a mistake in that order.
    if (models.elems.length == 0)
        throw std::logic_error("The sound switches cannot be followed: no settings are loaded");
    Settings::SettingsData& data = *models.elems.data[0]->data;
    // Both callbacks keep this raw pointer, so the sound settings must outlive the subscriptions.
    SoundFeatureSettings* settings = &SoundFeatureSettings::From(ctx);
    // The command may run more than once; the earlier subscriptions are dropped first, so that a
    // switch has one callback at a time.
    music_.Dispose();
    sounds_.Dispose();
    music_ = data.music->Subscribe([settings](const bool&, const bool& on) {
        settings->SetTrackVolume(SoundTracks::Music, on ? 1.0f : 0.0f);
    });
    sounds_ = data.sounds->Subscribe([settings](const bool&, const bool& on) {
        settings->SetTrackVolume(SoundTracks::Sfx, on ? 1.0f : 0.0f);
    });
}

// Ends the subscriptions along with the base class cleanup, so that no later change of a switch
// calls into the sound settings through the stored pointer.
void SoundSettingsInitCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    music_.Dispose();
    sounds_.Dispose();
}

}  // namespace Orvane::Features::Sounds
