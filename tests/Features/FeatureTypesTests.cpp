#include "Features/FeatureTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/AB/ABConfig.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/IAnalyticsProvider.h"

namespace Orvane::Features {
namespace {

std::unique_ptr<Core::DataProvider> Make(std::string_view name) {
    const auto* factory = Core::TypeRegistry<Core::DataProvider>::Find(name);
    if (factory == nullptr)
        return nullptr;
    const Engine::AssetDocument document = Engine::AssetDocument::Parse("{}", "provider.json");
    return (*factory)(document.Root());
}

// The boot owns the very object that joins the analytics bins, so what it disposes is what reported.
TEST(FeatureTypes, DesignerProviderNamesMakeTheFeatureProvidersThemselves) {
    RegisterFeatureTypes();
    const std::unique_ptr<Core::DataProvider> events = Make("EventsAnalyticsProvider");
    ASSERT_NE(dynamic_cast<Analytics::EventsAnalyticsProvider*>(events.get()), nullptr);
    Core::GameContext ctx;
    ASSERT_TRUE(events->Provide(ctx).IsCompleted());
    const auto& bin = ctx.GetBin<Analytics::IAnalyticsProvider*>();
    ASSERT_EQ(bin.elems.length, 1);
    EXPECT_EQ(dynamic_cast<Core::DataProvider*>(bin.elems.data[0]), events.get());

    EXPECT_NE(dynamic_cast<AB::ABConfigProvider*>(Make("ABConfigProvider").get()), nullptr);
}

}  // namespace
}  // namespace Orvane::Features
