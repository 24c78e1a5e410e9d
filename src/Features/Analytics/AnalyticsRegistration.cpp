#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/AnalyticsModule.h"
#include "Features/Analytics/AttributionAnalyticsProvider.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/ImpressionAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

void RegisterAnalytics() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<AnalyticsModule>();
    Core::TypeRegistry<Core::DataProvider>::Register<EventsAnalyticsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<AttributionAnalyticsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<ImpressionAnalyticsProvider>();
}

}  // namespace Orvane::Features::Analytics
