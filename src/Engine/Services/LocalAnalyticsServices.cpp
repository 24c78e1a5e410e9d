// The local stand-ins of the analytics, attribution and social services: each call is one line of
// the analytics journal.
#include <nlohmann/json.hpp>

#include <string>

#include "Engine/Log.h"
#include "Engine/Services/AnalyticsLog.h"
#include "Engine/Services/AttributionService.h"
#include "Engine/Services/EventAnalyticsService.h"
#include "Engine/Services/ImpressionAnalyticsService.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Services/SocialService.h"

namespace Orvane::Engine {
namespace {

using Json = nlohmann::ordered_json;

// Starts a journal line with the fields the services share. The ordered JSON type keeps insertion
// order, so "time" comes first and "service" second. An empty name leaves "service" out, as the
// event analytics methods do.
Json Line(std::string_view service) {
    Json line;
    line["time"] = AnalyticsLog::TimeStamp();
    if (!service.empty())
        line["service"] = service;
    return line;
}

// Invalid UTF-8 in game text becomes U+FFFD instead of failing the line.
void Write(const Json& line) {
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped;
    // Append needs both, since a line feed ends each record. The false leaves non-ASCII text as
    // UTF-8.
    AnalyticsLog::Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json ParametersOf(std::string_view parameters) {
    // With the last argument false, a syntax error yields a discarded value instead of an
    // exception.
    Json parsed = Json::parse(parameters.begin(), parameters.end(), nullptr, false);
    // Valid JSON that is not an object stays text too: {"level":3} is nested as an object, while
    // [1,2] is stored as the string "[1,2]".
    if (parsed.is_discarded() || !parsed.is_object())
        return Json(std::string(parameters));
    return parsed;
}

}  // namespace

void LocalEventAnalyticsService::ReportEvent(std::string_view name, std::string_view parameters) {
    Json line = Line({});
    line["name"] = name;
    line["parameters"] = ParametersOf(parameters);
    Write(line);
}

void LocalEventAnalyticsService::ReportAdRevenue(const AdRevenueRecord& record) {
    Json line = Line({});
    line["record"] = "ad_revenue";
    line["revenue"] = record.revenue;
    line["currency"] = record.currency;
    line["ad_unit"] = record.adUnit;
    line["placement_id"] = record.placementId;
    line["placement_name"] = record.placementName;
    line["network"] = record.network;
    Write(line);
}

void LocalEventAnalyticsService::ReportRevenue(int64_t priceMicros, std::string_view currency,
                                               std::string_view productId) {
    Json line = Line({});
    line["record"] = "revenue";
    // Stays the integer it came as, with no conversion to a currency amount, so nothing is
    // rounded.
    line["price_micros"] = priceMicros;
    line["currency"] = currency;
    line["product"] = productId;
    Write(line);
}

void LocalEventAnalyticsService::ReportError(std::string_view groupId, std::string_view message) {
    Json line = Line({});
    line["record"] = "error";
    line["group"] = groupId;
    line["message"] = message;
    Write(line);
}

void LocalAttributionService::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    Json line = Line("attribution");
    line["record"] = "ad_revenue";
    line["source"] = adRevenue.source;
    line["revenue"] = adRevenue.revenue;
    line["currency"] = adRevenue.currency;
    // Made an object up front, so a call without partner parameters writes {} and not null. A
    // repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    Json partner = Json::object();
    for (const auto& [key, value] : adRevenue.partnerParameters)
        partner[key] = value;
    line["partner_parameters"] = std::move(partner);
    Write(line);
}

void LocalAttributionService::TrackEvent(std::string_view token) {
    Json line = Line("attribution");
    line["record"] = "event";
    line["token"] = token;
    Write(line);
}

void LocalImpressionAnalyticsService::LogEvent(std::string_view name,
                                               std::span<const ImpressionParameter> parameters) {
    Json line = Line("impressions");
    line["name"] = name;
    Json values = Json::object();
    for (const ImpressionParameter& parameter : parameters) {
        // The flag alone picks the field, and the other one is ignored. A number of 0.5 is written
        // as 0.5 without quotes, a text of "0.5" with them.
        if (parameter.isNumber)
            values[std::string(parameter.name)] = parameter.number;
        else
            values[std::string(parameter.name)] = parameter.text;
    }
    line["parameters"] = std::move(values);
    Write(line);
}

// Leaves "parameters" out altogether, whereas the other overload writes "parameters":{} for an
// empty span.
void LocalImpressionAnalyticsService::LogEvent(std::string_view name) {
    Json line = Line("impressions");
    line["name"] = name;
    Write(line);
}

void LocalSocialService::Initialize(std::function<void()> onInitialized) {
    // The flag and the journal line come before the callback, so code run from it finds the
    // service initialised and whatever it logs follows this line. The callback runs before this
    // method returns.
    initialized_ = true;
    Json line = Line("social");
    line["record"] = "initialized";
    Write(line);
    // Calling an empty std::function would throw, so a caller may pass none.
    if (onInitialized)
        onInitialized();
}

void LocalSocialService::ActivateApp() {
    Json line = Line("social");
    line["record"] = "app_activated";
    Write(line);
}

// The setting is written to the journal and kept nowhere else, so two calls with the same value
// give two lines.
void LocalSocialService::SetAdvertiserTrackingEnabled(bool enabled) {
    Json line = Line("social");
    line["record"] = "advertiser_tracking";
    line["enabled"] = enabled;
    Write(line);
}

void LocalSocialService::SetAdvertiserIdCollectionEnabled(bool enabled) {
    Json line = Line("social");
    line["record"] = "advertiser_id_collection";
    line["enabled"] = enabled;
    Write(line);
}

namespace Services {
namespace {
// The pair of types selects the slot, so the getter and the setter of a service must name the same
// pair; otherwise an installed service would not be the one returned.
template <class Interface, class Local>
ServiceSlot<Interface, Local>& Slot() {
    return CurrentServiceSlot<Interface, Local>();
}
}  // namespace

IEventAnalyticsService& EventAnalytics() {
    return Slot<IEventAnalyticsService, LocalEventAnalyticsService>().Get();
}
IEventAnalyticsService* SetEventAnalytics(IEventAnalyticsService* service) {
    return Slot<IEventAnalyticsService, LocalEventAnalyticsService>().Set(service);
}
IAttributionService& Attribution() {
    return Slot<IAttributionService, LocalAttributionService>().Get();
}
IAttributionService* SetAttribution(IAttributionService* service) {
    return Slot<IAttributionService, LocalAttributionService>().Set(service);
}
IImpressionAnalyticsService& ImpressionAnalytics() {
    return Slot<IImpressionAnalyticsService, LocalImpressionAnalyticsService>().Get();
}
IImpressionAnalyticsService* SetImpressionAnalytics(IImpressionAnalyticsService* service) {
    return Slot<IImpressionAnalyticsService, LocalImpressionAnalyticsService>().Set(service);
}
ISocialService& Social() {
    return Slot<ISocialService, LocalSocialService>().Get();
}
ISocialService* SetSocial(ISocialService* service) {
    return Slot<ISocialService, LocalSocialService>().Set(service);
}

}  // namespace Services
}  // namespace Orvane::Engine
