/*
 * Pins down how Event and Action behave: handlers run in the order they were added, removal
 * matches a handler by identity and takes the last match, and a running notification keeps the
 * list it began with. Several tests record calls as strings such as "a1", handler name plus
 * argument, and compare the whole sequence, so order and count are checked together. The rest
 * cover an event destroyed by its own handler, a handler that throws, and an Invoke that must not
 * allocate.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Event.h"
#include "Support/AllocationCounter.h"

using namespace Orvane::Core;

namespace {

// Builds "prefix" + number (operator+ on a temporary string trips a false GCC 12 warning at -O3).
std::string Tag(std::string_view prefix, int value) {
    std::string text(prefix);
    text += std::to_string(value);
    return text;
}

// A plain function captures nothing, so FreeHandler reaches the running test's vector through this
// pointer. It must be set before an event holding FreeHandler is invoked.
std::vector<std::string>* gCalls = nullptr;
void FreeHandler(int) {
    gCalls->push_back("free");
}

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnEvent(int v) { calls->push_back(Tag(name, v)); }
};

}  // namespace

TEST(Event, CallsInOrderOfAdditionAndRemovesTheLastOccurrence) {
    std::vector<std::string> calls;
    gCalls = &calls;
    Event<int> event;
    const Action<int> a = [&](int v) { calls.push_back(Tag("a", v)); };
    const Action<int> b = [&](int v) { calls.push_back(Tag("b", v)); };
    event.Add(a);
    event.Add(b);
    event.Add(a);
    event.Add(&FreeHandler);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "free"}));

    // The list is a, b, a, free. Taking out the first a would give b2, a2, free on the next call,
    // so the expected a2, b2, free tells the two apart.
    EXPECT_TRUE(event.Remove(a));  // the second a goes
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "free"}));

    EXPECT_FALSE(event.Remove([](int) {}));  // a new lambda is another handler
    EXPECT_TRUE(event.Remove(&FreeHandler));
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, BoundMembersAreTheSameHandlerForTheSameObject) {
    std::vector<std::string> calls;
    Listener x{&calls, "x"}, y{&calls, "y"};
    Event<int> event;
    event.Add(Action<int>::Bind<&Listener::OnEvent>(&x));
    event.Add(Action<int>::Bind<&Listener::OnEvent>(&y));
    EXPECT_TRUE(event.Remove(Action<int>::Bind<&Listener::OnEvent>(&x)));  // a fresh binding still matches
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"y3"}));
    event.Add(Action<int>{});  // an empty handler is not added
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ANotificationRunsOverTheListAsItWasWhenItStarted) {
    std::vector<std::string> calls;
    Event<int> event;
    Action<int> second = [&](int) { calls.push_back("second"); };
    Action<int> first;
    // The lambda refers to first, so first has to be declared before it is assigned. Call 0
    // removes both handlers and adds a third, yet second still runs in that pass.
    first = [&](int) {
        calls.push_back("first");
        event.Remove(first);
        event.Remove(second);
        event.Add([&](int) { calls.push_back("added"); });
    };
    event.Add(first);
    event.Add(second);
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, AHandlerMayDestroyTheEventItRunsIn) {
    int later = 0;
    auto event = std::make_unique<Event<>>();
    // This destroys the Event while its Invoke is still on the stack. The second handler must run
    // all the same, so Invoke cannot depend on the event's own storage once a handler has
    // returned.
    event->Add([&] { event.reset(); });
    event->Add([&] { ++later; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 1);
}

TEST(Event, AThrowingHandlerStopsTheRestAndReachesTheCaller) {
    int after = 0;
    Event<> event;
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add([&] { ++after; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Event, InvokeAllocatesNothing) {
    int sum = 0;
    Event<int> event;
    for (int i = 0; i < 8; ++i)
        event.Add([&sum](int v) { sum += v; });
    // Opened after the eight Adds, so that only Invoke is measured. The sum of 8, one from each
    // handler, shows that the handlers really ran.
    Orvane::Tests::AllocationScope scope;
    event.Invoke(1);
    EXPECT_EQ(scope.Count(), 0);
    EXPECT_EQ(sum, 8);
}
