#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"

using namespace Orvane::Core;

namespace {

// A plain source that, like the dictionaries of the save tree, calls every handler when one subscribes.
class Notifier : public ISubscribable<> {
public:
    Subscription<> Subscribe(Handler action) override {
        changed.Add(action);
        changed.Invoke();
        return Subscription<>(*this, lifetime, std::move(action));
    }
    void Unsubscribe(const Handler& action) override { changed.Remove(action); }

    Event<> changed;
    LifetimeToken lifetime;
};

}  // namespace

TEST(Subscription, PlainHandlesUnsubscribeOnceEachAndIgnoreADeadSource) {
    auto source = std::make_unique<Notifier>();
    int calls = 0;
    const Action<> handler = [&] { ++calls; };
    const Subscription<> first = source->Subscribe(handler);
    const Subscription<> second = source->Subscribe(handler);
    EXPECT_EQ(calls, 3);  // 1 at the first subscription, 2 at the second
    EXPECT_EQ(first.subscriber(), handler);

    first.Dispose();
    EXPECT_EQ(source->changed.Count(), 1u);
    first.Dispose();  // still registered once: a second disposal removes that one too
    EXPECT_EQ(source->changed.Count(), 0u);

    source.reset();
    EXPECT_EQ(second.subscribable(), nullptr);
    second.Dispose();
}

TEST(Subscription, ACopiedSourceHasItsOwnLifetime) {
    auto original = std::make_unique<Notifier>();
    const Subscription<> handle = original->Subscribe([] {});
    Notifier copy = *original;
    original.reset();
    EXPECT_EQ(handle.subscribable(), nullptr);
    EXPECT_EQ(copy.changed.Count(), 1u);
}
