#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Engine/Math/Vector.h"
#include "Game/IReward.h"

namespace Orvane::Features::ResourceDrops {
struct ResourceDropCommand;
}

namespace Orvane::Features::ItemDrop {

// A kill's drops: the caller's own (money, special drops), to which the drop sources add theirs.
struct ItemDropCommand : Core::ICommand {
    // The victim's health.
    double hp = 0.0;
    bool isBoss = false;
    Engine::Vector3 position{0.0f};
    // Rented with ResourceDropCommand::RentDrop.
    std::shared_ptr<Game::RewardList> drop;
    // The victim's district.
    int32_t district = 0;
};

// What the kills have paid since the game started, for the console.
struct DropTally {
    int32_t kills = 0;
    // By resource or item key: the amounts dropped.
    std::map<std::string, double> dropped;
    // By source key: the items created.
    std::map<std::string, int32_t> itemsCreated;
};

// Adds the drops of every source that drops, as often as the debug multiplier says, and hands the whole
// list to the resource drop.
class ItemDropCommandRunner final : public Core::CommandRunnerSubsystem<ItemDropCommand> {
public:
    void Run(ItemDropCommand command, Core::GameContext& ctx) override;
    // The resource drop of a kill: the caller's drops and the sources', at once when the debug
    // multiplier is above 10 and a source dropped.
    static ResourceDrops::ResourceDropCommand Collect(ItemDropCommand command, Core::GameContext& ctx);
};

// Every frame: the timed sources gain their charges, and each source's drop count is cleared once its
// refresh time has passed.
class ItemDropProcessSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::ItemDrop
