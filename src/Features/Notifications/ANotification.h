#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Core/Context/IDisposable.h"
#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Notifications {

// A badge: a yes-or-no flag telling the player that something waits behind a button. Each kind works
// its value out from its feature's models. Every assignment notifies, also with an unchanged value, so
// an update re-applies the marker.
class ANotification : public Core::ISubscribable<bool>, public Core::IDisposable {
public:
    Core::Var<bool> showNotify;

    ANotification() { subscriptions.reserve(3); }
    ANotification(const ANotification&) = delete;
    ANotification& operator=(const ANotification&) = delete;

    // Ends every subscription the kind made, in order.
    void Dispose() override;
    // The handler hears the current value at once and every later assignment.
    Core::Subscription<bool> Subscribe(Handler handler) override {
        return showNotify.Subscribe(std::move(handler));
    }
    // Does nothing: a subscription ends through the handle Subscribe returned.
    void Unsubscribe(const Handler&) override {}
    virtual void Init(Core::GameContext& ctx) = 0;
    virtual void Update(Core::GameContext& ctx) = 0;

protected:
    // Subscribes and keeps the subscription for Dispose.
    template <class T>
    void Subscribe(Core::ISubscribable<T>& observable, Core::SubscriberOf<T> handler) {
        Core::Subscription<T> subscription = observable.Subscribe(std::move(handler));
        subscriptions.emplace_back([subscription] { subscription.Dispose(); });
    }

    std::vector<std::function<void()>> subscriptions;
};

}  // namespace Orvane::Features::Notifications
