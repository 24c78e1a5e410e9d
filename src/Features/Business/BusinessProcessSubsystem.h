#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::GameResources {
class ResourcesRepository;
}

namespace Orvane::Features::Business {

class BusinessCore;

// Runs the batch cycle of every placed timed business each frame, by the frame's game seconds. Its bin
// holds the business buildings the start-up placed.
class BusinessProcessSubsystem final : public Core::Subsystem<BusinessCore*>, public Core::IUpdate {
public:
    GameResources::ResourcesRepository* resourcesRepository = nullptr;

    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::Business
