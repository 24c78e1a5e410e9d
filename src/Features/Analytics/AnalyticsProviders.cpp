/*
 * Passes events, ad revenue and purchases on to outside services through one adapter class per
 * service. Each Provide puts its adapter into the context's bins for the kinds of report it takes;
 * a later report builds the record in the form of its service and sends it. The impression adapter
 * also keeps the context, because after each ad it reads the player's totals and sends the
 * milestones that were not sent before.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Engine/Services/AttributionService.h"
#include "Engine/Services/EventAnalyticsService.h"
#include "Engine/Services/ImpressionAnalyticsService.h"
#include "Engine/Text/NumberFormat.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/IAnalyticsPlayerData.h"
#include "Features/Analytics/Private/AttributionAnalyticsProvider.h"
#include "Features/Analytics/Private/ImpressionAnalyticsProvider.h"

namespace Orvane::Features::Analytics {
namespace {

// Logged as Info, so ErrorAnalyticsReporter, which passes on errors alone, does not pick it up.
void LogRevenue(std::string_view who, double revenue, std::string_view currency) {
    Engine::Log::Info(fmt::format("[{}] Ad revenue {} {}", who, revenue, currency));
}

// Looked up on each use instead of once in Provide, so the player data may be published after
// that. Both missing cases throw, so callers need no null check.
IAnalyticsPlayerData& Player(Core::GameContext* ctx) {
    if (ctx == nullptr)
        throw std::logic_error("The impression analytics provider has not been provided");
    IAnalyticsPlayerData* player = ctx->Get<IAnalyticsPlayerData>();
    if (player == nullptr)
        throw Core::MissingInstanceError("The game context holds no analytics player data");
    return *player;
}

}  // namespace

// One object joins three bins, one for each interface it implements. Nothing is waited for.
Engine::Task<void> EventsAnalyticsProvider::Provide(Core::GameContext& ctx) {
    Add(ctx.GetBin<IAnalyticsProvider*>(), this);
    Add(ctx.GetBin<IAdAnalyticsProvider*>(), this);
    Add(ctx.GetBin<IRevenueAnalyticsProvider*>(), this);
    return Engine::CompletedTask();
}

void EventsAnalyticsProvider::Report(std::string_view event, std::string_view parameters) {
    Engine::Services::EventAnalytics().ReportEvent(event, parameters);
}

void EventsAnalyticsProvider::ReportAdRevenue(double revenue, std::string_view currency,
                                              std::string_view networkName, std::string_view adUnitIdentifier,
                                              std::string_view placement, std::string_view creativeId,
                                              std::string_view) {
    Engine::AdRevenueRecord record;
    record.revenue = revenue;
    record.currency = currency;
    record.adUnit = adUnitIdentifier;
    record.placementId = creativeId;
    record.placementName = placement;
    record.network = networkName;
    Engine::Services::EventAnalytics().ReportAdRevenue(record);
    LogRevenue("Events analytics", revenue, currency);
}

void EventsAnalyticsProvider::ReportRevenue(std::string_view product, double price,
                                            std::string_view currency) {
    // Rounded, not truncated: a price such as 0.99 is 0.98999... in binary and must stay 990000.
    const auto micros = static_cast<int64_t>(std::llround(price * 1000000.0));
    // The order differs from this method's own: amount, currency, then product. A price of 1.99
    // goes out as 1990000.
    Engine::Services::EventAnalytics().ReportRevenue(micros, currency, product);
}

// The bin of IAnalyticsProvider is left out, so plain events do not reach this adapter through it.
Engine::Task<void> AttributionAnalyticsProvider::Provide(Core::GameContext& ctx) {
    Add(ctx.GetBin<IAdAnalyticsProvider*>(), this);
    Add(ctx.GetBin<IRevenueAnalyticsProvider*>(), this);
    return Engine::CompletedTask();
}

void AttributionAnalyticsProvider::ReportAdRevenue(double revenue, std::string_view currency,
                                                   std::string_view networkName, std::string_view,
                                                   std::string_view placement, std::string_view creativeId,
                                                   std::string_view adFormat) {
    Engine::AttributionAdRevenue record;
    record.source = mediationSource;
    record.revenue = revenue;
    record.currency = currency;
    record.partnerParameters = {{"AdFormat", std::string(adFormat)},
                                {"NetworkName", std::string(networkName)},
                                {"NetworkPlacement", std::string(placement)},
                                {"Placement", std::string(placement)},
                                {"CreativeIdentifier", std::string(creativeId)}};
    Engine::IAttributionService& attribution = Engine::Services::Attribution();
    attribution.TrackAdRevenue(record);
    // A separate event beside the revenue record. It carries the token alone; the amount is in the
    // record sent just before.
    attribution.TrackEvent(eventToken);
    LogRevenue("Attribution", revenue, currency);
}

Engine::Task<void> ImpressionAnalyticsProvider::Provide(Core::GameContext& context) {
    // Kept for ReportAdRevenue, which is given no context of its own. The context must therefore
    // outlive the reports.
    ctx = &context;
    Add(context.GetBin<IAdAnalyticsProvider*>(), this);
    Add(context.GetBin<IRevenueAnalyticsProvider*>(), this);
    return Engine::CompletedTask();
}

void ImpressionAnalyticsProvider::ReportAdRevenue(double revenue, std::string_view currency,
                                                  std::string_view networkName,
                                                  std::string_view adUnitIdentifier, std::string_view,
                                                  std::string_view, std::string_view adFormat) {
    (void)currency;
    // A text parameter fills the second field and leaves the number at 0; "value" does the
    // reverse, and its true flag marks the number as the one that counts.
    const std::array<Engine::ImpressionParameter, 6> parameters{{
        {"ad_platform", adPlatform, 0.0, false},
        {"ad_source", networkName, 0.0, false},
        {"ad_unit_name", adUnitIdentifier, 0.0, false},
        {"ad_format", adFormat, 0.0, false},
        {"value", {}, revenue, true},
        {"currency", "USD", 0.0, false},
    }};
    Engine::Services::ImpressionAnalytics().LogEvent("ad_impression", parameters);
    // Runs after the impression is sent, because it throws when the player data is missing; the
    // impression has gone out by then, and only the milestones and the log line are lost.
    UpdateAdAchievements();
    LogRevenue("Impression analytics", revenue, "USD");
}

// Tests all thresholds again after each ad and leaves it to SendAchievement to drop those already
// sent. With 27 impressions the names for 10, 20 and 25 are tried, those from 40 up are not. A
// jump over several steps sends all of them in one call.
void ImpressionAnalyticsProvider::UpdateAdAchievements() {
    // The steps become part of the event names and of the player's stored list, so a changed
    // number is a new name, sent also to players already past it. Keep them rising:
    // "ad_impressions_10" is contained in "ad_impressions_100" and has to be stored before it.
    static constexpr std::array<int32_t, 10> impressionSteps{10, 20, 25, 40, 45, 60, 80, 100, 200, 500};
    static constexpr std::array<double, 9> revenueSteps{0.5, 1, 2, 3, 4, 6, 8, 10, 15};
    static constexpr std::array<int32_t, 7> ecpmSteps{5, 25, 35, 45, 65, 85, 100};

    const IAnalyticsPlayerData& player = Player(ctx);
    const bool firstDay = player.DaysSinceInstall() <= 0;
    const auto send = [&](const std::string& name) {
        // The plain name goes first. SendAchievement searches for a substring, so a stored
        // "ad_impressions_10_first_day" would make "ad_impressions_10" count as sent.
        SendAchievement(name);
        if (firstDay)
            SendAchievement(name + "_first_day");
    };
    for (const int32_t m : impressionSteps)
        if (player.Impressions() >= m)
            send(fmt::format("ad_impressions_{}", m));
    for (const double r : revenueSteps) {
        if (static_cast<double>(player.AdRevenue()) < r)
            continue;
        // Invariant "." whatever the device's locale: the names are keys of the outside service.
        std::string amount;
        // Writes 0.5 as "0.5" and 1 as "1", which gives ad_revenue_0.5_usd and ad_revenue_1_usd.
        Engine::NumberFormat::AppendGeneral(amount, r, 0);
        send(fmt::format("ad_revenue_{}_usd", amount));
    }
    // If the value falls again later, nothing is taken back, as the stored list only grows here.
    for (const int32_t e : ecpmSteps)
        if (player.Ecpm() >= static_cast<float>(e))
            send(fmt::format("ecpm_{}_usd", e));
}

void ImpressionAnalyticsProvider::SendAchievement(std::string_view name) {
    IAnalyticsPlayerData& player = Player(ctx);
    std::string sent = player.FbAchievements();
    if (sent.find(name) != std::string::npos)
        return;
    sent.append(name);
    sent += ';';
    // Stored before the event is sent, so a send that throws is not repeated at the next ad. The
    // list "ad_impressions_10;" becomes "ad_impressions_10;ad_impressions_20;", and the next call
    // reads it back with the new name in it.
    player.SetFbAchievements(std::move(sent));
    Engine::Services::ImpressionAnalytics().LogEvent(name);
    Engine::Log::Info(fmt::format("[Impression analytics] Milestone {}", name));
}

}  // namespace Orvane::Features::Analytics
