#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/Subscription.h"
#include "Features/Sounds/SoundCommands.h"

namespace Orvane::Features::Sounds {

class SoundView;

// Pauses, resumes, stops or frees one sound, found by id or given.
class SoundControlSubsystem final : public Core::CommandRunnerSubsystem<SoundControlCommand> {
public:
    void Run(SoundControlCommand command, Core::GameContext& ctx) override;
};

// Acts on every live sound. FreeAllButPersistent keeps the looping sounds that are kept until freed.
class SoundsAllSoundControlSubsystem final
    : public Core::CommandRunnerSubsystem<SoundAllSoundsControlCommand> {
public:
    void Run(SoundAllSoundsControlCommand command, Core::GameContext& ctx) override;
};

// Mutes, unmutes or sets the volume of a track in the mixer, or plays, pauses, stops or frees its sounds.
class SoundTrackSubsystem final : public Core::CommandRunnerSubsystem<SoundTrackCommand> {
public:
    void Run(SoundTrackCommand command, Core::GameContext& ctx) override;
};

// Returns every non-persistent sound to the pool once its clip time has passed. Adds the console's
// "print sounds".
class SoundViewSubsystem final : public Core::Subsystem<>,
                                 public Core::IAwake,
                                 public Core::IUpdate,
                                 public Core::IDisposable {
public:
    Core::Bin<SoundView*>* bin = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

// The music track follows the settings' music switch and the effects track the sound switch: full when on,
// silent when off, from the command on.
class SoundSettingsInitCommandRunner final : public Core::CommandRunnerSubsystem<SoundSettingsInitCommand> {
public:
    void Run(SoundSettingsInitCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Subscription<bool> music_;
    Core::Subscription<bool> sounds_;
};

}  // namespace Orvane::Features::Sounds
