#pragma once

#include <utility>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"

namespace Orvane::Core {

// An observable value that is not saved. Every write notifies with (old, new), also when the value does
// not change; a new subscriber is called at once with (value, value). Main thread only; handlers run
// inside the write and may write other values in turn.
template <typename T>
class Var : public ISubscribable<T> {
public:
    using Handler = SubscriberOf<T>;

    Var() = default;
    Var(const Var&) = delete;  // handles and handlers refer to this object
    Var& operator=(const Var&) = delete;

    virtual const T& Value() const { return value_; }

    // The value is stored before any handler runs; handlers get their own copies, so a handler that
    // writes again does not change what the later handlers of this write see.
    virtual void Value(T newValue) {
        const T oldValue = std::exchange(value_, newValue);
        onValueChanged.Invoke(oldValue, newValue);
    }

    Subscription<T> Subscribe(Handler action) override {
        onValueChanged.Add(action);
        Subscription<T> subscription(*this, lifetime_, action);
        const T current = value_;
        action(current, current);
        return subscription;
    }

    void Unsubscribe(const Handler& action) override { onValueChanged.Remove(action); }

    Event<const T&, const T&> onValueChanged;

private:
    T value_{};
    LifetimeToken lifetime_;
};

}  // namespace Orvane::Core
