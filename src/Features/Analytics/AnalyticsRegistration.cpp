#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/AnalyticsModule.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

void RegisterAnalytics() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<AnalyticsModule>("AnalyticsModule");
    Core::TypeRegistry<Core::DataProvider>::Register<EventsAnalyticsProvider>("EventsAnalyticsProvider");
}

}  // namespace Orvane::Features::Analytics
