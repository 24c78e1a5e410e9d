/*
 * Makes the playable resources known to the type registry: the repository's provider among the
 * data providers, and the create and process subsystems among the subsystems. The create subsystem
 * throws if it finds placements but no repository, so the provider belongs with them.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/PlayableResources/PlayableResourceRepository.h"
#include "Features/PlayableResources/PlayableResourceSubsystems.h"

namespace Orvane::Features::PlayableResources {

void RegisterPlayableResources() {
    Core::TypeRegistry<Core::DataProvider>::Register<PlayableResourceRepositoryProvider>(
        "PlayableResourceRepositoryProvider");
    Core::TypeRegistry<Core::Subsystem<>>::Register<PlayableResourceCreateSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<PlayableResourceProcessSubsystem>();
}

}  // namespace Orvane::Features::PlayableResources
