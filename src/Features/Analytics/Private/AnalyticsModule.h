#pragma once

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/IAnalyticsProvider.h"
#include "Features/Analytics/RevenueCommands.h"

namespace Orvane::Features::Analytics {

// Hands every analytics event and revenue report to the providers in the context's bins, in bin order.
// Reachable only through ExecuteImmediate: nothing queues these commands.
class AnalyticsModule final : public Core::ScriptableModule,
                              public Core::ICommandRunner<AnalyticsCommand>,
                              public Core::ICommandRunner<AdRevenueCommand>,
                              public Core::ICommandRunner<RevenueCommand> {
public:
    Core::Bin<IAnalyticsProvider*>* providers = nullptr;
    Core::Bin<IRevenueAnalyticsProvider*>* revenueProviders = nullptr;
    Core::Bin<IAdAnalyticsProvider*>* adProviders = nullptr;

    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    void Run(AnalyticsCommand command, Core::GameContext& ctx) override;
    void Run(AdRevenueCommand command, Core::GameContext& ctx) override;
    void Run(RevenueCommand command, Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Analytics
