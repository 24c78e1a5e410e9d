/*
 * Enters the location feature's data providers and subsystems in their type registries and ties
 * the city template to its builder function.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Location/ActionPointSubsystem.h"
#include "Features/Location/LocationStaticData.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Private/LocationCullingSubsystem.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"

namespace Orvane::Features::Location {

void RegisterLocation() {
    Core::TypeRegistry<Core::DataProvider>::Register<TemporaryLocationProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<TemporaryLocationRepositoryProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<LocationDataProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<LocationDistrictCullingSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ActionPointSubsystem>();
    // BuildCity is handed over by address, so registering reads no asset and creates no object;
    // that work begins when the function is called with a root object.
    Engine::Templates::RegisterBuiltIn(CityTemplate, &BuildCity);
}

}  // namespace Orvane::Features::Location
