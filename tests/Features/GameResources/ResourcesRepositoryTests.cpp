/*
 * Checks the rules of the resources repository on a small save tree, without booting the game: who
 * is told about a change, when a cost is covered, what paying takes, and how amounts stay finite.
 * The shared fixture provides the static data, sets up the save node and then initialises the
 * repository, in that order, before each test body. The loading test repeats these steps by hand
 * because it has to write broken amounts between setup and initialising. Subscribing to the
 * repository already calls its listeners, so tests that count changes reset their counters
 * afterwards.
 */
#include "Features/GameResources/ResourcesRepository.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::GameResources {
namespace {

// GoogleTest constructs a new object for each test, so the fixture's constructor gives every test
// its own save node and repository, with amounts at zero.
class ResourcesRepositoryTest : public ::testing::Test, public Tests::ResourcesFixture {};

TEST_F(ResourcesRepositoryTest, EveryConfiguredResourceHasAModelAndASaveEntryInDesignerOrder) {
    EXPECT_EQ(ctx.Find<ResourcesRepository>(), &repository);
    ASSERT_EQ(repository.models->iteration.length, 4);
    // Models keep the order of the provider's data, which is Money, Hard, Wood, Companion1, so
    // index 1 is Hard.
    EXPECT_EQ(Core::GetByIndex(*repository.models, 1)->staticData->key, "Hard");
    ASSERT_NE(repository.data, nullptr);
    EXPECT_TRUE(repository.data->ContainsKey("Wood"));
    EXPECT_FALSE(repository.ModelOf("Wood").data->discovered->Value());
    EXPECT_FALSE(repository.ModelOf("Wood").data->key->Value().has_value()) << "saved as nil";

    // Costs and rewards name configured resources only; asking for a model makes one.
    EXPECT_THROW((void)repository.IsEnough("Gold", 1.0), std::out_of_range);
    // Unlike the check above, Get creates what it does not find, including the save entry. It
    // comes after the throwing check because Gold has a model from here on.
    EXPECT_NE(repository.Get("Gold"), nullptr);
    EXPECT_TRUE(repository.data->ContainsKey("Gold"));
}

TEST_F(ResourcesRepositoryTest, AddingTellsEveryListenerAndDiscoversTheResourceRemovingMayGoBelowZero) {
    ResourceModel& money = repository.ModelOf("Money");
    std::vector<std::string> told;
    auto value = money.data->value->Subscribe(
        [&](double, double now) { told.push_back("value " + std::to_string(now)); });
    auto total = money.data->totalAmount->Subscribe([&](double, double) { told.push_back("total"); });
    auto discovered = money.data->discovered->Subscribe(
        [&](bool, bool now) { told.push_back(now ? "discovered" : "hidden"); });
    // Drops whatever the subscriptions themselves reported, so that the list starts with the first
    // addition.
    told.clear();

    money.Add(150.0);
    // The order is part of the check: a value listener can already read the new total, while the
    // discovered flag turns only after both.
    EXPECT_EQ(told, (std::vector<std::string>{"total", "value 150.000000", "discovered"}));
    money.Add(50.0);
    // The first addition told three things and the second only the total and the value: 3 + 2 = 5.
    EXPECT_EQ(told.size(), 5u) << "discovered only once";
    money.Remove(500.0);
    // 150 + 50 - 500 = -300. A model takes the amount off without asking whether it is covered.
    EXPECT_DOUBLE_EQ(money.Amount(), -300.0);
    EXPECT_DOUBLE_EQ(money.CollectedAmount(), 200.0) << "spending does not lower the total";
    // The listeners hold references to locals of this test, while the repository lives in the
    // fixture and outlasts them, so they are removed before the body ends.
    value.Dispose();
    total.Dispose();
    discovered.Dispose();
}

TEST_F(ResourcesRepositoryTest, ASilentAdditionTellsOnlyTheDiscoveredFlag) {
    ResourceModel& wood = repository.ModelOf("Wood");
    int values = 0;
    int discoveries = 0;
    int changes = 0;
    auto value = wood.data->value->Subscribe([&](double, double) { ++values; });
    auto discovered = wood.data->discovered->Subscribe([&](bool, bool) { ++discoveries; });
    auto change = repository.Subscribe([&] { ++changes; });
    // Subscribing to the repository has already raised `changes`, so the counters start over here.
    values = discoveries = changes = 0;

    // Amount and total are both written without telling anyone; only the change from hidden to
    // discovered is announced.
    repository.AddWithoutNotify(ResourceData("Wood", 30.0));
    EXPECT_DOUBLE_EQ(wood.Amount(), 30.0);
    EXPECT_DOUBLE_EQ(wood.CollectedAmount(), 30.0);
    EXPECT_TRUE(wood.data->discovered->Value());
    EXPECT_EQ(values, 0);
    EXPECT_EQ(discoveries, 1);
    EXPECT_EQ(changes, 0);
    value.Dispose();
    discovered.Dispose();
    change.Dispose();
}

TEST_F(ResourcesRepositoryTest, SubscribingCallsEveryListenerOnceAndDisposingUnsubscribes) {
    int first = 0;
    int second = 0;
    Core::Subscription<> a = repository.Subscribe([&] { ++first; });
    EXPECT_EQ(first, 1);
    Core::Subscription<> b = repository.Subscribe([&] { ++second; });
    // A subscription calls the whole listener list, not just the newcomer: `first` goes 1, 2 while
    // `second` goes 0, 1. After `a` is disposed, the addition reaches only `b`.
    EXPECT_EQ(first, 2) << "the earlier listener is called again";
    EXPECT_EQ(second, 1);
    a.Dispose();
    Add(repository, ResourceData("Money", 1.0));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    b.Dispose();
    EXPECT_EQ(repository.onChange.Count(), 1u) << "the listener that does nothing stays";
}

TEST_F(ResourcesRepositoryTest, ChecksCoverEveryEntryAndBuyableShortfallsCountOnlyWithoutShow) {
    Add(repository, ResourceData("Money", 100.0));
    Add(repository, ResourceData("Wood", 5.0));
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, double>> cost;
        bool plain;
        bool withBuy;  // withBuy, without show
    };
    // The wallet holds 100 Money and 5 Wood. In the fourth case Money could be bought, but Wood (6
    // against 5) is not sold, and one such entry fails the whole cost. In the last case 60 + 60
    // exceeds 100, yet each entry alone is covered, because entries are not summed by key.
    const Case cases[] = {
        {"empty", {}, true, true},
        {"covered exactly", {{"Money", 100.0}, {"Wood", 5.0}}, true, true},
        {"short in a buyable resource", {{"Money", 101.0}, {"Wood", 5.0}}, false, true},
        {"short in a resource the store does not sell", {{"Money", 10.0}, {"Wood", 6.0}}, false, false},
        {"the same key twice is checked entry by entry", {{"Money", 60.0}, {"Money", 60.0}}, true, true},
    };
    for (const Case& c : cases) {
        auto cost = Cost(c.cost);
        EXPECT_EQ(repository.IsEnough(*cost), c.plain) << c.name;
        EXPECT_EQ(repository.IsEnough(*cost, ctx, false, false), c.plain) << c.name;
        EXPECT_EQ(repository.IsEnough(*cost, ctx, true, false), c.withBuy) << c.name;
        // The checks only read the list, so the test gives it back to the pool itself.
        Core::ListPool<ResourceData>::Release(std::move(cost));
    }
    // An unconfigured key is a fault even behind a short entry: every entry is looked at.
    auto cost = Cost({{"Wood", 50.0}, {"Gold", 1.0}});
    // Wood at 50 against 5 already decides the answer as false, so the exception can only come
    // from going on to the Gold entry.
    EXPECT_THROW((void)repository.IsEnough(*cost, ctx, true, false), std::out_of_range);
    Core::ListPool<ResourceData>::Release(std::move(cost));
}

TEST_F(ResourcesRepositoryTest, PayingACostSkipsUncoveredEntriesAndTellsListenersOnce) {
    Add(repository, ResourceData("Wood", 10.0));
    int changes = 0;
    auto change = repository.Subscribe([&] { ++changes; });
    changes = 0;

    auto cost = Cost({{"Money", 40.0}, {"Wood", 4.0}});
    // Money stands at 0 and cannot cover 40, so its entry is skipped, while Wood goes from 10 to
    // 6. Listeners hear of it once.
    Remove(repository, *cost);
    EXPECT_DOUBLE_EQ(Amount("Money"), 0.0);
    EXPECT_DOUBLE_EQ(Amount("Wood"), 6.0);
    EXPECT_EQ(changes, 1);

    // Adding the list does not remember what was skipped: Money gains its full 40 although none
    // was paid, and Wood returns from 6 to 10.
    Add(repository, *cost);
    EXPECT_DOUBLE_EQ(Amount("Money"), 40.0);
    EXPECT_DOUBLE_EQ(Amount("Wood"), 10.0);
    EXPECT_EQ(changes, 2) << "once for the whole list";
    // The overload for a single entry subtracts directly, 10 - 25 = -15, where the overload for a
    // list would have skipped it.
    Remove(repository, ResourceData("Wood", 25.0));
    EXPECT_DOUBLE_EQ(Amount("Wood"), -15.0) << "one entry is paid without a check";
    Core::ListPool<ResourceData>::Release(std::move(cost));
    change.Dispose();
}

TEST_F(ResourcesRepositoryTest, ASimulatedBalanceOverwritesTheAmountsOnly) {
    Add(repository, ResourceData("Money", 70.0));
    int changes = 0;
    auto change = repository.Subscribe([&] { ++changes; });
    changes = 0;
    // The 500 and 12 end up as amounts. The 900 does not reach the collected total, which stays at
    // the 70 added above.
    const Simulation::SimulationResourceData snapshot[] = {{"Money", 2.0, 500.0, 900.0, 0.0},
                                                           {"Hard", 0.0, 12.0, 12.0, 0.0}};
    repository.Set(snapshot);
    EXPECT_DOUBLE_EQ(Amount("Money"), 500.0);
    EXPECT_DOUBLE_EQ(repository.ModelOf("Money").CollectedAmount(), 70.0);
    EXPECT_DOUBLE_EQ(Amount("Hard"), 12.0);
    // Getting an amount this way does not discover a resource, unlike both ways of adding.
    EXPECT_FALSE(repository.ModelOf("Hard").data->discovered->Value());
    EXPECT_EQ(changes, 0);
    change.Dispose();
}

constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Infinity = std::numeric_limits<double>::infinity();
// A value that is not a number compares unequal even to itself, so the tests below compare with
// the finite result they expect instead.
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Sums stop at the largest finite amount either way, and what is not a number changes nothing: the
// wallet never holds, saves or shows infinity.
TEST_F(ResourcesRepositoryTest, AmountsStayFiniteWhateverIsAddedOrSet) {
    ResourceModel& money = repository.ModelOf("Money");
    // Two additions of 1e308 would make 2e308, beyond the largest double of about 1.8e308, so the
    // second one must stop at the limit.
    money.Add(1e308);
    money.Add(1e308);
    EXPECT_EQ(money.Amount(), Largest);
    EXPECT_EQ(money.CollectedAmount(), Largest);
    money.Add(Infinity);
    money.AddWithoutNotify(NotANumber);
    EXPECT_EQ(money.Amount(), Largest);
    // The limit applies to the result, not to the operand: cutting infinity down first would give
    // Largest - Largest = 0 instead of the lower limit.
    money.Remove(Infinity);
    EXPECT_EQ(money.Amount(), -Largest);

    const Simulation::SimulationResourceData snapshot[] = {{"Money", 0.0, NotANumber, 0.0, 0.0},
                                                           {"Hard", 0.0, -Infinity, 0.0, 0.0}};
    repository.Set(snapshot);
    // Setting differs from adding here: the amount was at the lower limit, and a value that is not
    // a number replaces it with 0 instead of leaving it alone.
    EXPECT_EQ(Amount("Money"), 0.0);
    EXPECT_EQ(Amount("Hard"), -Largest);
}

// A save holding amounts that are not finite is read as the nearest finite ones, each with a warning.
TEST(ResourcesLoading, AmountsThatAreNotFiniteAreReadAsTheNearestFiniteOnes) {
    Tests::LogCapture log;
    Core::GameContext ctx;
    Tests::ResourcesFixture::Root root;
    ResourceStaticDataProvider provider;
    provider.data = {Tests::ResourcesFixture::Resource("Money", "Bucks_icon", true),
                     Tests::ResourcesFixture::Resource("Wood", "Wood", false)};
    provider.Provide(ctx).GetResult();
    ResourcesRepository repository;
    // Setup connects the save node, so entries can be written before Init reads them. With the two
    // calls swapped there would be no broken save to load.
    repository.Setup(root);
    Core::ResourceDataModel& saved = repository.data->GetOrCreate("Money");
    // Writing straight into the save entry goes around the model, whose own additions stop at the
    // finite limits.
    saved.value->Value(Infinity);
    saved.totalAmount->Value(NotANumber);
    saved.gps->Value(-Infinity);
    repository.data->GetOrCreate("Wood").value->Value(12.5);
    repository.Init(ctx);

    const ResourceModel& money = repository.ModelOf("Money");
    EXPECT_EQ(money.Amount(), Largest);
    EXPECT_EQ(money.CollectedAmount(), 0.0);
    EXPECT_EQ(money.data->gps->Value(), -Largest);
    EXPECT_EQ(repository.ModelOf("Wood").Amount(), 12.5);
    const std::vector<std::string> warnings = log.Texts(Engine::LogLevel::Warning);
    // One warning for each of the three broken Money fields and none for Wood, whose 12.5 is kept
    // as it is.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "The saved amount of Money is inf: read as 1.7976931348623157e+308");
    EXPECT_EQ(warnings[1], "The saved total of Money is nan: read as 0");
}

}  // namespace
}  // namespace Orvane::Features::GameResources
