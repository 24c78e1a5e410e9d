/*
 * Enters the feature's module, data providers and subsystems into the type registries, each under
 * its base type.
 */
#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/PlayTimeSubsystem.h"
#include "Features/Analytics/Private/AnalyticsModule.h"
#include "Features/Analytics/Private/AttributionAnalyticsProvider.h"
#include "Features/Analytics/Private/ImpressionAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

// Only types are handed over here, no objects. The three adapters are entered as data providers;
// they join the bins of the analytics interfaces later, when their Provide runs.
void RegisterAnalytics() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<AnalyticsModule>();
    Core::TypeRegistry<Core::DataProvider>::Register<EventsAnalyticsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<AttributionAnalyticsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<ImpressionAnalyticsProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<PlayTimeSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<FramesPerSecondAnalyticsSystem>();
}

}  // namespace Orvane::Features::Analytics
