#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/CharacterCommands.h"

namespace Orvane::Features::PlayerControl {

// The dying character's turn in the process queue: from its fall to its reassembly.
struct CharacterDeathProcess : Core::IProcess {
    Engine::Handle<Character::CharacterCore> characterCore;
};

// Takes a character that has died out of play and queues its death. A character no longer published
// (a second death of the same frame) is passed over.
class CharacterDeathSubsystem final : public Core::CommandRunnerSubsystem<Character::CharacterDeathCommand> {
public:
    void Run(Character::CharacterDeathCommand command, Core::GameContext& ctx) override;
};

// The music fades, "Wasted" sounds and the body falls; three seconds later the body goes and the death
// screen opens ("DungeonWasted" inside a run). Once it is closed the character is assembled again, at a
// spawn point, and the music comes back.
class CharacterDeathProcessor final : public Core::ProcessRunnerSubsystem<CharacterDeathProcess> {
public:
    // Seconds the body lies before the death screen.
    static constexpr double LyingSeconds = 3.0;
    static constexpr float FadeSeconds = 0.25f;
    // The music's volume while the game plays.
    static constexpr float MusicVolume = 0.1f;
    // The id the start-up gave the background music.
    static constexpr int32_t MusicId = 1;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, CharacterDeathProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::PlayerControl
