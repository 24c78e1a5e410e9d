#pragma once

#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"

namespace Orvane::Core {
class Stat;
class StatModifier;
}  // namespace Orvane::Core
namespace Orvane::Features::AB {
class ABModel;
}

namespace Orvane::Features::EliteTraining {

class EliteTrainingCore;

// A start-up command: wires the coffee shop into the city and its upgrades into the player's stats.
struct ELiteTrainingCreateCommand : Core::ICommand {};

// Whether the A/B test "WithCoffeeShop" lets the shop into this game: only a test that exists and is
// not on "B". The shop's save is kept either way.
bool CoffeeShopWired(const AB::ABModel* ab);

// Gives the placed coffee shop its model, publishes it as a building and as a coffee shop (the bin of
// EliteTrainingCore), and adds every upgrade's modifier to the player's stat. Left out by the A/B test,
// nothing is wired and no stat moves.
class EliteTrainingCreateCommandRunner final
    : public Core::CommandRunnerSubsystem<ELiteTrainingCreateCommand>,
      public Core::IStart {
public:
    Core::Bin<EliteTrainingCore*>* trainings = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    // Throws std::logic_error when the shop is wired but the city has no coffee shop to wire.
    void Run(ELiteTrainingCreateCommand command, Core::GameContext& ctx) override;
    // Withdraws the building and takes the modifiers off the player's stats while those still exist.
    void Dispose() override;

private:
    Core::Publications published_;
    std::vector<Core::StatModifier*> applied_;
};

}  // namespace Orvane::Features::EliteTraining
