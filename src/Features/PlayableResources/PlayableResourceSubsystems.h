#pragma once

#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/MultiKeyBin.h"
#include "Features/PlayableResources/PlayableResourceConfig.h"

namespace Orvane::Features::PlayableResources {

class ResourceCore;

class PlayableResourceRepository;

// Creates the location's destructible objects from its placements.
struct CreateResourcesCommand : Core::ICommand {};

// The destructible objects of the loaded location, in placement order. The location publishes its
// list here (a context slot) when it is loaded.
struct LocationResources {
    std::vector<ResourceProxyData> resources;
};

// The placement list the create command reads; empty while no location has published one.
std::vector<ResourceProxyData>* LoadedLocationResources(Core::GameContext& ctx);

// For every placement, in order: its model over its saved entry, given to its object, and the object
// published in the bin of destructibles and under the hash of its kind.
class PlayableResourceCreateSubsystem final : public Core::CommandRunnerSubsystem<CreateResourcesCommand> {
public:
    void Run(CreateResourcesCommand command, Core::GameContext& ctx) override;
};

// Brings broken objects back once their cooldown has passed since they broke, also when that was before
// the game was last closed. A never-broken object starts at 0 health and comes whole on its first frame.
class PlayableResourceProcessSubsystem final : public Core::Subsystem<ResourceCore*>, public Core::IUpdate {
public:
    // Also gives the console its destructibles commands, until Dispose.
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

}  // namespace Orvane::Features::PlayableResources
