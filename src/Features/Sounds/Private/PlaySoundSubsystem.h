#pragma once

#include <cstdint>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Features/Sounds/Private/SoundPlayOptions.h"
#include "Features/Sounds/SoundCommands.h"

namespace Orvane::Engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace Orvane::Engine

namespace Orvane::Features::Sounds {

class SoundView;

// Plays sounds by key: one of the key's clips, chosen at random, on a pooled view routed to the track's
// group. A key without a sound event is an error. Looping sounds are kept until freed.
class PlaySoundSubsystem final : public Core::CommandRunnerSubsystem<PlaySoundCommand> {
public:
    void Run(PlaySoundCommand command, Core::GameContext& ctx) override;

    // Needs the sound settings and the pool of sound views in the context.
    static SoundView* PlaySound(Core::GameContext& ctx, const Engine::AudioClip* clip,
                                const SoundPlayOptions& options);
    // An effect at (1, 1, 1); a priority below 0 becomes 128, one above 256 becomes 256.
    static SoundView* PlaySfx(Core::GameContext& ctx, const Engine::AudioClip* clip,
                              Engine::AudioMixerGroup* audioGroup, float volume, float pitch,
                              int32_t priority);
};

}  // namespace Orvane::Features::Sounds
