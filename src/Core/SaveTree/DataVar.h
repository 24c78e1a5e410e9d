#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"
#include "Core/SaveTree/BaseDataModel.h"

namespace Orvane::Core {

// The value types the save file has an encoding for. In-memory observables of other types are Var<T>.
template <typename T>
concept SaveValue = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

namespace Detail {
// The handlers of a saved value with the token its subscriptions watch, made on first use: a tree holds
// thousands of values and few are ever observed, so a value costs one pointer until it is. Handlers
// see the operations of an Event.
template <typename... Args>
class LazyEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    void Add(Handler handler) { State().event.Add(std::move(handler)); }
    bool Remove(const Handler& handler) { return state_ && state_->event.Remove(handler); }
    void Clear() {
        if (state_) {
            state_->event.Clear();
        }
    }
    std::size_t Count() const { return state_ ? state_->event.Count() : 0; }
    void Invoke(Args... args) const {
        if (state_) {
            state_->event.Invoke(args...);
        }
    }

    const LifetimeToken& Lifetime() { return State().lifetime; }

private:
    struct Shared {
        Event<Args...> event;
        LifetimeToken lifetime;
    };

    Shared& State() {
        if (!state_) {
            state_ = std::make_unique<Shared>();
        }
        return *state_;
    }

    std::unique_ptr<Shared> state_;
};

template <typename T>
struct DataVarValue {
    using Type = T;
};
// A saved string has a null state of its own, written as nil; it starts null.
template <>
struct DataVarValue<std::string> {
    using Type = std::optional<std::string>;
};
}  // namespace Detail

// A saved value leaf. Observable like Var: every write notifies with (old, new), also when the value does
// not change, and a new subscriber is called at once with (value, value). Reading the save file stores
// values without notifying anyone.
template <SaveValue T>
class DataVar final : public BaseDataModel, public ISubscribable<typename Detail::DataVarValue<T>::Type> {
public:
    using ValueType = typename Detail::DataVarValue<T>::Type;
    using Handler = SubscriberOf<ValueType>;

    DataVar() = default;

    const ValueType& Value() const { return value_; }

    // The value is stored before any handler runs; handlers get their own copies, so a handler that
    // writes again does not change what the later handlers of this write see.
    void Value(ValueType newValue) {
        const ValueType oldValue = std::exchange(value_, newValue);
        onValueChanged.Invoke(oldValue, newValue);
    }

    // For records that write straight into their variables (a position written every frame): no handler
    // runs, as when a save file fills the variable.
    void SetWithoutNotify(ValueType newValue) { value_ = std::move(newValue); }

    Subscription<ValueType> Subscribe(Handler action) override {
        onValueChanged.Add(action);
        Subscription<ValueType> subscription(*this, onValueChanged.Lifetime(), action);
        const ValueType current = value_;
        action(current, current);
        return subscription;
    }

    void Unsubscribe(const Handler& action) override { onValueChanged.Remove(action); }

    void Serialize(Engine::MessagePack::Writer& writer) const override;
    void Deserialize(Engine::MessagePack::Reader& reader) override;

    Detail::LazyEvent<const ValueType&, const ValueType&> onValueChanged;

private:
    ValueType value_{};
};

extern template class DataVar<bool>;
extern template class DataVar<int32_t>;
extern template class DataVar<int64_t>;
extern template class DataVar<float>;
extern template class DataVar<double>;
extern template class DataVar<std::string>;

}  // namespace Orvane::Core
