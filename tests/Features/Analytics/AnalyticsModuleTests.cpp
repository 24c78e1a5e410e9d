/*
 * Checks that AnalyticsModule passes analytics, ad revenue and revenue commands on to the
 * providers registered for each kind. Recording providers write into one shared journal, which
 * shows who was called, with what and in which order. The module has to be initialised before a
 * command reaches a provider, and disposing it cuts that path again.
 */
#include "Features/Analytics/Private/AnalyticsModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Support/Cat.h"

namespace Orvane::Features::Analytics {
namespace {

using Tests::Cat;

using Core::GameContext;

// Implements three provider interfaces, so one object can be put in any mix of the three bins.
class RecordingProvider final : public IAnalyticsProvider,
                                public IAdAnalyticsProvider,
                                public IRevenueAnalyticsProvider {
public:
    // The journal is held by reference and must outlive the provider; the tests declare it first
    // for that reason.
    RecordingProvider(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void Report(std::string_view event, std::string_view parameters) override {
        journal_.push_back(Cat(name_, " event ", event, " ", parameters));
    }
    void ReportAdRevenue(double revenue, std::string_view currency, std::string_view networkName,
                         std::string_view adUnitIdentifier, std::string_view placement,
                         std::string_view creativeId, std::string_view adFormat) override {
        // std::to_string prints six decimals, so 0.5 is recorded as 0.500000.
        journal_.push_back(Cat(name_, " ad ", std::to_string(revenue), " ", currency, " ", networkName, " ",
                               adUnitIdentifier, " ", placement, " ", creativeId, " ", adFormat));
    }
    void ReportRevenue(std::string_view product, double price, std::string_view currency) override {
        journal_.push_back(Cat(name_, " revenue ", product, " ", std::to_string(price), " ", currency));
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Each text field gets a different value, so two swapped arguments would change the journal line.
AdRevenueCommand AnAdRevenue() {
    AdRevenueCommand command;
    command.revenue = 0.5;
    command.currency = "USD";
    command.networkName = "net";
    command.adUnitIdentifier = "unit";
    command.placement = "place";
    command.creativeId = "creative";
    command.adFormat = "REWARDED";
    return command;
}

TEST(AnalyticsModule, HandsEachReportToItsProvidersInBinOrder) {
    GameContext ctx;
    std::vector<std::string> journal;
    RecordingProvider first("first", journal), second("second", journal), third("third", journal);
    AnalyticsModule module;
    module.Init(ctx);
    // Second goes in before first, so the expected order can only come from the bin, not from
    // names or construction. The providers join after Init here and are still reached.
    Add(ctx.GetBin<IAnalyticsProvider*>(), &second);
    Add(ctx.GetBin<IAnalyticsProvider*>(), &first);
    Add(ctx.GetBin<IAdAnalyticsProvider*>(), &first);
    Add(ctx.GetBin<IAdAnalyticsProvider*>(), &third);
    Add(ctx.GetBin<IRevenueAnalyticsProvider*>(), &third);

    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("Store", "pack", "1"));
    // Second is only in the event bin, so this skips it and reaches first, then third.
    Core::ExecuteImmediate(ctx, AnAdRevenue());
    Core::ExecuteImmediate(ctx, RevenueCommand{{}, "gems_1", 0.99, "EUR"});

    EXPECT_EQ(journal, (std::vector<std::string>{
                           R"(second event Store {"pack":"1"})",
                           R"(first event Store {"pack":"1"})",
                           "first ad 0.500000 USD net unit place creative REWARDED",
                           "third ad 0.500000 USD net unit place creative REWARDED",
                           "third revenue gems_1 0.990000 EUR",
                       }));
}

TEST(AnalyticsModule, ReachesNobodyBeforeInitOrAfterDispose) {
    GameContext ctx;
    std::vector<std::string> journal;
    RecordingProvider provider("p", journal);
    Add(ctx.GetBin<IAnalyticsProvider*>(), &provider);
    // The provider is already in its bin, but with no module initialised the command runs without
    // effect and without an error.
    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("E", "a", "b"));
    EXPECT_TRUE(journal.empty());

    AnalyticsModule module;
    module.Init(ctx);
    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("E", "a", "b"));
    EXPECT_EQ(journal.size(), 1u);

    module.Dispose(ctx);
    // Dispose empties the provider bin as well as removing the module's three command runners.
    EXPECT_EQ(ctx.GetBin<IAnalyticsProvider*>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<Core::ICommandRunner<AdRevenueCommand>*>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<Core::ICommandRunner<RevenueCommand>*>().elems.length, 0);
    // Without adding the provider again, the empty bin alone would explain the silence; now the
    // unchanged count of 1 shows that no runner is left to forward the command.
    Add(ctx.GetBin<IAnalyticsProvider*>(), &provider);
    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("E", "a", "b"));
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
}  // namespace Orvane::Features::Analytics
