#pragma once

#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Game/IReward.h"

namespace Orvane::Features::Gates {

class GatesCore;

// The opening of a district gate; `key` is the gate key.
class GatesReward final : public Game::PlainRewardOf<GatesReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext& ctx) override;
    // Opens a closed gate: the camera visits each of its cores once, the opening is reported once and the
    // player's district rises to the gate's. An open gate is left alone. A key with no gate throws
    // std::out_of_range.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // A gate always shows itself opening: there is no silent form, so this throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

// Shows the player one gate.
struct GateOpenProcess : Core::IProcess {
    GatesCore* gatesCore = nullptr;
};

// Queues the camera focus on the process's gate, titled "GATE_UNLOCK", and completes.
class GatesOpenProcessRunnerSubsystem final : public Core::ProcessRunnerSubsystem<GateOpenProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, GateOpenProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::Gates
