/*
 * Runs the analytics module and its three providers against recording services and checks the
 * exact text that reaches them. The fixture puts the player data in a context, initialises the
 * module with it and calls Provide on each provider with the same context. Two tests then execute
 * commands through that context, while the milestone test calls the impressions provider directly.
 * Whatever comes out lands in one list of strings, so a comparison with that list also fails when
 * a service that should stay silent is called or when the order changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Services/AttributionService.h"
#include "Engine/Services/EventAnalyticsService.h"
#include "Engine/Services/ImpressionAnalyticsService.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/Analytics/Private/AnalyticsModule.h"
#include "Features/Analytics/Private/AttributionAnalyticsProvider.h"
#include "Features/Analytics/Private/ImpressionAnalyticsProvider.h"
#include "Support/Cat.h"

namespace Orvane::Features::Analytics {
namespace {

using Tests::Cat;

using Core::GameContext;

// One journal for the three services, in call order.
struct Services final : Engine::IEventAnalyticsService,
                        Engine::IAttributionService,
                        Engine::IImpressionAnalyticsService {
    std::vector<std::string> calls;

    // Puts this one object in all three service slots. The slots are given its address, so the
    // destructor empties them again and later code does not reach a destroyed object.
    Services() {
        Engine::Services::SetEventAnalytics(this);
        Engine::Services::SetAttribution(this);
        Engine::Services::SetImpressionAnalytics(this);
    }
    ~Services() override {
        Engine::Services::SetEventAnalytics(nullptr);
        Engine::Services::SetAttribution(nullptr);
        Engine::Services::SetImpressionAnalytics(nullptr);
    }

    void ReportEvent(std::string_view name, std::string_view parameters) override {
        calls.push_back(Cat("events: ", name, " ", parameters));
    }
    void ReportAdRevenue(const Engine::AdRevenueRecord& r) override {
        // std::to_string prints six decimals, so a revenue of 0.004 is recorded as 0.004000, and
        // the expected lines rely on that.
        calls.push_back(Cat("events: ad ", std::to_string(r.revenue), " ", r.currency, " unit=", r.adUnit,
                            " placementId=", r.placementId, " placementName=", r.placementName,
                            " network=", r.network));
    }
    void ReportRevenue(int64_t priceMicros, std::string_view currency, std::string_view productId) override {
        calls.push_back(Cat("events: revenue ", std::to_string(priceMicros), " ", currency, " ", productId));
    }
    void ReportError(std::string_view groupId, std::string_view message) override {
        calls.push_back(Cat("events: error [", groupId, "] ", message));
    }
    void TrackAdRevenue(const Engine::AttributionAdRevenue& r) override {
        std::string line = Cat("attribution: ad ", r.source, " ", std::to_string(r.revenue), " ", r.currency);
        // Parameters are appended in the order they are iterated, so an expected line fixes their
        // order as well as their values.
        for (const auto& [key, value] : r.partnerParameters)
            line += Cat(" ", key, "=", value);
        calls.push_back(line);
    }
    void TrackEvent(std::string_view token) override { calls.push_back(Cat("attribution: event ", token)); }
    void LogEvent(std::string_view name, std::span<const Engine::ImpressionParameter> parameters) override {
        std::string line = Cat("impressions: ", name);
        // A numeric parameter goes through std::to_string and a text one is copied, which is why
        // value=0.004000 and currency=USD can stand in the same line.
        for (const auto& p : parameters)
            line += Cat(" ", p.name, "=", (p.isNumber ? std::to_string(p.number) : std::string(p.text)));
        calls.push_back(line);
    }
    // An event without parameters reads the same as one logged with an empty span, so the journal
    // does not tell the two overloads apart.
    void LogEvent(std::string_view name) override { calls.push_back(Cat("impressions: ", name)); }
};

class AnalyticsProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The player data is in the context before the module and the providers receive it. A test
        // can still change the fields of `player` between calls.
        ctx.Set<IAnalyticsPlayerData>(&player);
        module.Init(ctx);
        Forget(events.Provide(ctx));
        Forget(attribution.Provide(ctx));
        Forget(impressions.Provide(ctx));
    }

    GameContext ctx;
    Tests::FakeAnalyticsPlayerData player;
    // Declared before the module and the providers, so it is built before them and destroyed after
    // them; the service slots stay filled for as long as they live.
    Services services;
    AnalyticsModule module;
    EventsAnalyticsProvider events;
    AttributionAnalyticsProvider attribution;
    ImpressionAnalyticsProvider impressions;
};

TEST_F(AnalyticsProvidersTest, EventsReachOnlyTheFirstServiceAndPurchasesGoInMillionths) {
    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("RateUs", "5", ""));
    // The price is sent in millionths of the currency unit: 0.99 times 1,000,000 gives 990000.
    Core::ExecuteImmediate(ctx, RevenueCommand{{}, "gems_small", 0.99, "EUR"});
    EXPECT_EQ(services.calls, (std::vector<std::string>{R"(events: RateUs {"5":""})",
                                                        "events: revenue 990000 EUR gems_small"}));
}

TEST_F(AnalyticsProvidersTest, AdRevenueReachesAllThreeServicesInUsDollarsForTheSecond) {
    AdRevenueCommand ad;
    ad.revenue = 0.004;
    ad.currency = "EUR";
    ad.networkName = "net";
    ad.adUnitIdentifier = "unit";
    ad.placement = "place";
    ad.creativeId = "creative";
    ad.adFormat = "REWARDED";
    Core::ExecuteImmediate(ctx, ad);
    // One command gives four entries. The amount stays 0.004 in each ad line, with no conversion:
    // the first two keep EUR, while ad_impression carries currency=USD. The creative id comes out
    // as placementId for the first service and as CreativeIdentifier for the second.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{
                  "events: ad 0.004000 EUR unit=unit placementId=creative placementName=place network=net",
                  "attribution: ad local_mediation 0.004000 EUR AdFormat=REWARDED NetworkName=net "
                  "NetworkPlacement=place Placement=place CreativeIdentifier=creative",
                  "attribution: event qz4mtr",
                  "impressions: ad_impression ad_platform=LocalMediation ad_source=net ad_unit_name=unit "
                  "ad_format=REWARDED value=0.004000 currency=USD",
              }));
}

TEST_F(AnalyticsProvidersTest, MilestonesGoOnceSmallerFirstWithFirstDayNamesOnDayZero) {
    player.daysSinceInstall = 0;
    // Impressions, revenue and eCPM each sit exactly on a milestone (100, 1 and 5), so the test
    // also shows that reaching the number is enough.
    player.impressions = 100;
    player.adRevenue = 1.0f;
    player.ecpm = 5.0f;
    impressions.UpdateAdAchievements();
    const std::vector<std::string> expected{"ad_impressions_10",  "ad_impressions_10_first_day",
                                            "ad_impressions_20",  "ad_impressions_20_first_day",
                                            "ad_impressions_25",  "ad_impressions_25_first_day",
                                            "ad_impressions_40",  "ad_impressions_40_first_day",
                                            "ad_impressions_45",  "ad_impressions_45_first_day",
                                            "ad_impressions_60",  "ad_impressions_60_first_day",
                                            "ad_impressions_80",  "ad_impressions_80_first_day",
                                            "ad_impressions_100", "ad_impressions_100_first_day",
                                            "ad_revenue_0.5_usd", "ad_revenue_0.5_usd_first_day",
                                            "ad_revenue_1_usd",   "ad_revenue_1_usd_first_day",
                                            "ecpm_5_usd",         "ecpm_5_usd_first_day"};
    std::vector<std::string> sent;
    std::string saved;
    // Each name is sent on its own and saved with a semicolon after it, the last one included. The
    // 11 milestones give 22 entries, because the first-day names are sent and saved as well.
    for (const std::string& name : expected) {
        sent.push_back(Cat("impressions: ", name));
        saved += Cat(name, ";");
    }
    EXPECT_EQ(services.calls, sent);
    EXPECT_EQ(player.fbAchievements, saved);

    // A day later only the milestones never sent go out, without their first-day names.
    services.calls.clear();
    player.daysSinceInstall = 1;
    // fbAchievements is left as the first call saved it. 200 impressions also pass the milestones
    // from 10 to 100, yet only ad_impressions_200 is new, and revenue and eCPM have not moved.
    player.impressions = 200;
    impressions.UpdateAdAchievements();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"impressions: ad_impressions_200"}));
}

}  // namespace
}  // namespace Orvane::Features::Analytics
