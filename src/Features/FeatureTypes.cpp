#include "Features/FeatureTypes.h"

#include "Core/CoreTypes.h"
#include "Core/ProviderRegistration.h"
#include "Core/ScriptableModule.h"
#include "Core/TypeRegistry.h"
#include "Features/Analytics/AnalyticsModule.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Initializing/InitializingTypes.h"

namespace Orvane::Features {

namespace {
void RegisterAnalyticsTypes() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<Analytics::AnalyticsModule>("AnalyticsModule");
    Core::RegisterProvider<Analytics::EventsAnalyticsProvider>("EventsAnalyticsProvider");
}
}  // namespace

void RegisterFeatureTypes() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Core::RegisterCoreTypes();
    Initializing::RegisterTypes();
    RegisterAnalyticsTypes();
}

}  // namespace Orvane::Features
