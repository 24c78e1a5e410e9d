/*
 * Connects analytics commands to their receivers. Init publishes the module as the runner of three
 * command types and remembers three provider bins; each Run overload then passes the command's
 * fields to the providers of its own bin. Providers can join after Init, because the bins are held
 * by pointer and read at the time of a report.
 */
#include "Features/Analytics/Private/AnalyticsModule.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::Analytics {

void AnalyticsModule::Init(Core::GameContext& ctx) {
    publications_.ToBin(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), this);
    publications_.ToBin(ctx.GetBin<Core::ICommandRunner<AdRevenueCommand>*>(), this);
    publications_.ToBin(ctx.GetBin<Core::ICommandRunner<RevenueCommand>*>(), this);
    providers = &ctx.GetBin<IAnalyticsProvider*>();
    revenueProviders = &ctx.GetBin<IRevenueAnalyticsProvider*>();
    adProviders = &ctx.GetBin<IAdAnalyticsProvider*>();
}

void AnalyticsModule::Dispose(Core::GameContext&) {
    // The runners are withdrawn before the provider bins are disposed, so that commands stop being
    // routed here first.
    publications_.Withdraw();
    if (providers != nullptr)
        Core::Dispose(*providers);
    if (revenueProviders != nullptr)
        Core::Dispose(*revenueProviders);
    if (adProviders != nullptr)
        Core::Dispose(*adProviders);
    // Null pointers make a later Run return early and a second Dispose skip the bins.
    providers = nullptr;
    revenueProviders = nullptr;
    adProviders = nullptr;
}

// Walked by index with the count re-read, like every bin: a provider that joins during a report hears
// the same report.
void AnalyticsModule::Run(AnalyticsCommand command, Core::GameContext&) {
    // Before Init and after Dispose there is no bin, and the event is dropped silently.
    if (providers == nullptr)
        return;
    for (int32_t i = 0; i < providers->elems.length; ++i)
        providers->elems.data[i]->Report(command.event, command.parameters);
}

void AnalyticsModule::Run(AdRevenueCommand command, Core::GameContext&) {
    if (adProviders == nullptr)
        return;
    // A purchase never reaches this bin: ad and purchase revenue have separate provider
    // interfaces.
    for (int32_t i = 0; i < adProviders->elems.length; ++i)
        adProviders->elems.data[i]->ReportAdRevenue(command.revenue, command.currency, command.networkName,
                                                    command.adUnitIdentifier, command.placement,
                                                    command.creativeId, command.adFormat);
}

void AnalyticsModule::Run(RevenueCommand command, Core::GameContext&) {
    if (revenueProviders == nullptr)
        return;
    for (int32_t i = 0; i < revenueProviders->elems.length; ++i)
        revenueProviders->elems.data[i]->ReportRevenue(command.product, command.price, command.currency);
}

}  // namespace Orvane::Features::Analytics
