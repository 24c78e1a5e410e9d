#pragma once

#include <cstdint>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Utils/Easings.h"
#include "Engine/Scene/Handle.h"
#include "Features/Sounds/SoundFeatureSettings.h"
#include "Features/Sounds/SoundView.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Sounds {

using Game::PlaySoundCommand;

enum class SoundManagerSoundControlEventType : int32_t { Pause = 0, Resume = 1, Stop = 2, Free = 3 };

// Acts on the sound of `soundID` when `byId`, else on `targetSource`.
struct SoundControlCommand : Core::ICommand {
    int32_t soundID = 0;
    bool byId = false;
    SoundManagerSoundControlEventType soundManagerSoundControlEventType =
        SoundManagerSoundControlEventType::Pause;
    // A handle: the view may have gone back to its pool and been destroyed meanwhile.
    Engine::Handle<SoundView> targetSource;
};

enum class SoundFadeMode : int32_t { PlayFade = 0, StopFade = 1 };

struct SoundFadeCommand : Core::ICommand {
    SoundFadeMode mode = SoundFadeMode::PlayFade;
    int32_t soundID = 0;
    float fadeDuration = 1.0f;
    float finalVolume = 0.0f;
    Core::Ease ease = Core::Ease::Linear;
};

struct SoundFadeTrackCommand : Core::ICommand {
    SoundFadeMode mode = SoundFadeMode::PlayFade;
    SoundTracks track = SoundTracks::Sfx;
    float fadeDuration = 1.0f;
    float finalVolume = 0.0f;
    Core::Ease ease = Core::Ease::Linear;
};

enum class TrackEventType : int32_t {
    MuteTrack = 0,
    UnmuteTrack = 1,
    SetVolumeTrack = 2,
    PlayTrack = 3,
    PauseTrack = 4,
    StopTrack = 5,
    FreeTrack = 6,
};

struct SoundTrackCommand : Core::ICommand {
    TrackEventType trackEventType = TrackEventType::MuteTrack;
    SoundTracks track = SoundTracks::Sfx;
    float volume = 1.0f;
};

enum class AllSoundsEventType : int32_t {
    Pause = 0,
    Play = 1,
    Stop = 2,
    Free = 3,
    FreeAllButPersistent = 4,
    FreeAllLooping = 5,
};

struct SoundAllSoundsControlCommand : Core::ICommand {
    AllSoundsEventType eventType = AllSoundsEventType::Pause;
};

// At start-up: the music and effects tracks follow the settings' switches from then on.
struct SoundSettingsInitCommand : Core::ICommand {};

}  // namespace Orvane::Features::Sounds
