/*
 * Registers the framework's, the initializing and the analytics types, once per process however
 * often it is called.
 */
#include "Features/FeatureTypes.h"

#include "Core/Boot/CoreTypes.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABModule.h"
#include "Features/Analytics/AnalyticsModule.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Initializing/InitializingTypes.h"

namespace Orvane::Features {

namespace {
void RegisterAnalyticsTypes() {
    // The strings are the registered names, independent of the class names, so renaming a class
    // need not change them.
    Core::TypeRegistry<Core::ScriptableModule>::Register<Analytics::AnalyticsModule>("AnalyticsModule");
    Core::TypeRegistry<Core::DataProvider>::Register<Analytics::EventsAnalyticsProvider>(
        "EventsAnalyticsProvider");
    Core::TypeRegistry<Core::ScriptableModule>::Register<AB::ABModule>("ABModule");
    Core::TypeRegistry<Core::DataProvider>::Register<AB::ABConfigProvider>("ABConfigProvider");
}
}  // namespace

void RegisterFeatureTypes() {
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, so a nested call returns at once; a registration that throws isn't
    // retried either.
    registered = true;
    Core::RegisterCoreTypes();
    Initializing::RegisterTypes();
    RegisterAnalyticsTypes();
}

}  // namespace Orvane::Features
