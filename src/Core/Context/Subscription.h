#pragma once

#include <memory>
#include <utility>

#include "Core/Context/Action.h"

namespace Orvane::Core {

// The handler a source of T calls with (old value, new value); a plain source (T = void) calls
// handlers without arguments.
template <typename T>
struct SubscriberType {
    using Type = Action<const T&, const T&>;
};
template <>
struct SubscriberType<void> {
    using Type = Action<>;
};
template <typename T>
using SubscriberOf = typename SubscriberType<T>::Type;

template <typename T = void>
class Subscription;

// Something handlers can subscribe to: ISubscribable<T> for values of T, ISubscribable<> for plain
// notifications.
template <typename T = void>
class ISubscribable {
public:
    using Handler = SubscriberOf<T>;
    virtual ~ISubscribable() = default;
    virtual Subscription<T> Subscribe(Handler action) = 0;
    virtual void Unsubscribe(const Handler& action) = 0;
};

// Held by every source so that its handles can tell once it is gone. Copying or moving a source
// gives the new object a token of its own.
class LifetimeToken {
public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) noexcept {}
    LifetimeToken& operator=(const LifetimeToken&) noexcept { return *this; }

    std::weak_ptr<const void> Watch() const {
        if (!alive_)
            alive_ = std::make_shared<char>();
        return alive_;
    }

private:
    mutable std::shared_ptr<const void> alive_;
};

// The handle of one subscription: Dispose() unsubscribes the handler. A plain value: every copy may
// end the subscription, and disposing again removes the handler again if it is still registered
// (for example added twice). A default handle, or one whose source was destroyed, does nothing.
template <typename T>
class Subscription {
public:
    using Handler = SubscriberOf<T>;

    Subscription() = default;
    Subscription(ISubscribable<T>& source, const LifetimeToken& lifetime, Handler subscriber)
        : source_(&source), alive_(lifetime.Watch()), subscriber_(std::move(subscriber)) {}

    // The source, or nullptr when there is none (any longer).
    ISubscribable<T>* subscribable() const { return alive_.expired() ? nullptr : source_; }
    const Handler& subscriber() const { return subscriber_; }

    void Dispose() const {
        if (ISubscribable<T>* source = subscribable())
            source->Unsubscribe(subscriber_);
    }

private:
    ISubscribable<T>* source_ = nullptr;
    std::weak_ptr<const void> alive_;
    Handler subscriber_;
};

}  // namespace Orvane::Core
