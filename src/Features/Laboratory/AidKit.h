#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Game/IReward.h"

namespace Orvane::Features::Laboratory {

// Heals every player character by a fifth of its maximum health.
struct AidKitCommand : Core::ICommand {};

class AidKitCommandRunner final : public Core::CommandRunnerSubsystem<AidKitCommand> {
public:
    void Run(AidKitCommand command, Core::GameContext& ctx) override;
};

// The aid kit an enemy of a spawner may drop: picked up, it queues the heal.
class AidKitReward final : public Game::PlainRewardOf<AidKitReward> {
public:
    std::string VisualName() const override { return key; }
    void Construct(Core::GameContext&) override { icon = "Medkit"; }
    void Apply(Core::GameContext& ctx) override { Core::Execute(ctx, AidKitCommand{}); }
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Laboratory
