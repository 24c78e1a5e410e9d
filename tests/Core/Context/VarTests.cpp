/*
 * Tests Var, a value that passes its old and new state to the subscribers on each write, even when
 * the two are equal. Subscribe also calls the new handler at once with the current value as both
 * arguments, which is why several tests clear their records after subscribing. The Subscription it
 * returns can end the subscription and may outlive the Var. A write stores the value before it
 * notifies, which settles what nested writes and throwing handlers leave behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/Var.h"

using namespace Orvane::Core;

namespace {

// Builds "prefix" + number (operator+ on a temporary string trips a false GCC 12 warning at -O3).
std::string Tag(std::string_view prefix, int value) {
    std::string text(prefix);
    text += std::to_string(value);
    return text;
}

using Change = std::pair<int, int>;

struct Recorder {
    std::vector<Change> changes;
    // The handler captures this, so the recorder must stay where it is for as long as it can be
    // notified.
    Action<const int&, const int&> Handler() {
        return [this](const int& oldValue, const int& newValue) { changes.emplace_back(oldValue, newValue); };
    }
};

}  // namespace

TEST(Var, StartsAtTheDefaultAndNotifiesEveryWriteAlsoWhenEqual) {
    Var<int> var;
    EXPECT_EQ(var.Value(), 0);
    Recorder r;
    var.Subscribe(r.Handler());
    var.Value(5);
    var.Value(5);
    var.Value(-1);
    // The first pair comes from subscribing. The three writes follow, among them {5, 5} for the
    // repeated value.
    EXPECT_EQ(r.changes, (std::vector<Change>{{0, 0}, {0, 5}, {5, 5}, {5, -1}}));
    EXPECT_EQ(var.Value(), -1);
}

TEST(Var, ANewSubscriberIsCalledAtOnceAndOnlyIt) {
    Var<int> var;
    var.Value(3);
    Recorder early, late;
    var.Subscribe(early.Handler());
    var.Subscribe(late.Handler());
    // A second entry here would mean that the later subscription had notified the earlier handler
    // as well.
    EXPECT_EQ(early.changes, (std::vector<Change>{{3, 3}}));
    EXPECT_EQ(late.changes, (std::vector<Change>{{3, 3}}));
}

TEST(Var, DisposingTheHandleEndsTheSubscription) {
    Var<std::string> var;
    std::vector<std::string> seen;
    const Subscription<std::string> handle =
        var.Subscribe([&](const std::string&, const std::string& v) { seen.push_back(v); });
    EXPECT_EQ(handle.subscribable(), &var);
    const Subscription<std::string> copy = handle;
    var.Value("a");
    // A copy stands for the same subscription, so disposing it removes the handler and "b" is not
    // seen.
    copy.Dispose();
    var.Value("b");
    handle.Dispose();  // the handler is already gone: nothing happens
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(var.onValueChanged.Count(), 0u);

    Subscription<std::string>{}.Dispose();  // an empty handle does nothing
}

TEST(Var, UnsubscribingAHandlerAddedTwiceLeavesOne) {
    Var<int> var;
    Recorder r;
    const auto handler = r.Handler();
    var.Subscribe(handler);
    var.Subscribe(handler);
    var.Unsubscribe(handler);
    r.changes.clear();
    var.Value(1);
    // One registration is left, so the write from 0 to 1 is recorded once and not twice.
    EXPECT_EQ(r.changes, (std::vector<Change>{{0, 1}}));
}

TEST(Var, AHandlerThatUnsubscribesItselfKeepsTheNotificationsListAsItStarted) {
    Var<int> var;
    std::vector<std::string> calls;
    Subscription<int> self;
    self = var.Subscribe([&](const int&, const int& v) {
        calls.push_back(Tag("self", v));
        // Subscribe calls this handler before it returns, when self is still an empty handle.
        // Waiting for the value 1 puts the disposal off until self has been assigned.
        if (v == 1)
            self.Dispose();
    });
    var.Subscribe([&](const int&, const int& v) { calls.push_back(Tag("other", v)); });
    calls.clear();
    var.Value(1);
    var.Value(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "other1", "other2"}));
}

TEST(Var, WritesInsideHandlersNotifyDepthFirstAndLaterHandlersSeeTheirOwnWrite) {
    Var<int> a, b;
    std::vector<std::string> calls;
    // Subscribed first, so it runs ahead of the recording handlers. Writing 1 to a makes it write
    // b, giving b0>10, and then a, whose inner pass gives a1>2. Only then does the outer pass go
    // on to the recorder with its own arguments, a0>1, although a already holds 2.
    a.Subscribe([&](const int&, const int& v) {
        if (v == 1) {
            b.Value(10);
            a.Value(2);
        }
    });
    b.Subscribe([&](const int& o, const int& v) { calls.push_back(Tag(Tag("b", o) + ">", v)); });
    a.Subscribe([&](const int& o, const int& v) { calls.push_back(Tag(Tag("a", o) + ">", v)); });
    calls.clear();
    a.Value(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b0>10", "a1>2", "a0>1"}));
    EXPECT_EQ(a.Value(), 2);
}

TEST(Var, AThrowingHandlerReachesTheWriterAfterTheValueIsStored) {
    Var<int> var;
    Recorder after;
    var.Subscribe([](const int&, const int& v) {
        // The call made on subscribing passes 0, so Subscribe does not throw; the write of 7 does.
        if (v == 7)
            throw std::runtime_error("bad");
    });
    var.Subscribe(after.Handler());
    after.changes.clear();
    EXPECT_THROW(var.Value(7), std::runtime_error);
    EXPECT_EQ(var.Value(), 7);
    EXPECT_TRUE(after.changes.empty());
}

TEST(Var, HandlesOutliveTheirVarSafely) {
    auto var = std::make_unique<Var<int>>();
    Recorder r;
    const Subscription<int> handle = var->Subscribe(r.Handler());
    var.reset();
    // The handle has to learn that its source is gone without reading the destroyed Var.
    EXPECT_EQ(handle.subscribable(), nullptr);
    handle.Dispose();  // no access to the destroyed value
}
