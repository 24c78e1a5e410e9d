#pragma once

#include <memory>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Tasks/Task.h"
#include "Features/ResourceDrops/DropView.h"
#include "Game/IReward.h"

namespace Orvane::Features::Character {
class CharacterCore;
}
namespace Orvane::Game::UI {
class RaritiesConfig;
}

namespace Orvane::Features::ResourceDrops {

// Pays rewards out at a point in the world: each shows up as a drop that flies to the player, and is
// granted when it arrives.
struct ResourceDropCommand : Core::ICommand {
    Engine::Vector3 position{0.0f};
    // Rented with RentDrop; goes back to the list pool once the drops of it are made.
    std::shared_ptr<GameReward::RewardList> drop;
    // All drops in one frame rather than 0.1 s apart.
    bool instantly = false;

    // An empty list from the rewards' list pool, returned to it when the last holder lets go.
    static std::shared_ptr<GameReward::RewardList> RentDrop();
};

// Makes the drops of each command, one every 0.1 s of game time unless told to make them at once.
class ResourceDropSubsystem final : public Core::CommandRunnerSubsystem<ResourceDropCommand>,
                                    public Core::IStart {
public:
    static constexpr float BaseSize = 128.0f;
    static constexpr double SpawnInterval = 0.1;

    const Game::UI::RaritiesConfig* rarities = nullptr;

    void OnStart(Core::GameContext& context) override;
    void Run(ResourceDropCommand command, Core::GameContext& ctx) override;

    // Places one drop of `reward` at `position` and starts its arc.
    DropView* SpawnOne(Core::GameContext& ctx, const GameReward::Reward& reward,
                       const Engine::Vector3& position);

private:
    Engine::Task<> Spawn(ResourceDropCommand command, Core::GameContext& ctx);
};

// Flies the resting drops to the player's character: each arrives one second after it came to rest,
// wherever the character has gone meanwhile, shrinking away over the second half of the way.
class DropViewSubsystem final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IUpdate,
                                public Core::IDisposable {
public:
    Core::Bin<DropView*>* drops = nullptr;
    Core::Bin<Character::CharacterCore*>* characters = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

// The pool of drops, from the designers' template.
class DropViewProvider final : public Core::SingleStaticDataProvider<DropView> {};

}  // namespace Orvane::Features::ResourceDrops
