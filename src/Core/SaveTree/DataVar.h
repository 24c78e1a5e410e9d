#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"
#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/NodeArena.h"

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

// A text a read gave a saved string, kept as bytes in the tree's arena until someone asks for the
// string: a save holds hundreds of ids too long for a string's own buffer, and a heap block each made
// reading slow. Texts that fit the string as it is go straight into it. The block is reused by the
// next read of a text that fits it, so reading the same save again takes no more memory.
class ReadText {
public:
    ReadText() : arena_(NodeArena::Building()) {}

    bool Pending() const { return block_ && block_->pending; }
    std::string_view Text() const { return {Chars(), block_->size}; }

    // Stores `text` into `value`, or in the arena should `value` need a heap block for it.
    void Read(std::string_view text, std::optional<std::string>& value);
    // Makes a pending text the value; it is no longer pending.
    void TakeInto(std::optional<std::string>& value) const {
        if (Pending()) {
            Take(value);
        }
    }
    // The value was replaced: a pending text is forgotten.
    void Drop() {
        if (block_) {
            block_->pending = false;
        }
    }

private:
    struct Block {
        uint32_t size;
        uint32_t capacity;
        bool pending;
    };
    char* Chars() const { return reinterpret_cast<char*>(block_ + 1); }
    void Take(std::optional<std::string>& value) const;

    // Null for a value built outside any tree: its texts are stored at once.
    NodeArena* arena_;
    Block* block_ = nullptr;
};

// Other values are stored at once.
struct NoReadText {
    static constexpr bool Pending() { return false; }
    template <typename V>
    static void TakeInto(V&) {}
    static void Drop() {}
};
}  // namespace Detail

// A saved value leaf. Observable like Var: every write notifies with (old, new), also when the value does
// not change, and a new subscriber is called at once with (value, value). Reading the save file stores
// values without notifying anyone. Trees are used on one thread, so a read text may become the string
// while the value is only looked at.
template <SaveValue T>
class DataVar final : public BaseDataModel, public ISubscribable<typename Detail::DataVarValue<T>::Type> {
public:
    using ValueType = typename Detail::DataVarValue<T>::Type;
    using Handler = SubscriberOf<ValueType>;

    DataVar() = default;

    const ValueType& Value() const {
        read_.TakeInto(value_);
        return value_;
    }

    // The value is stored before any handler runs; handlers get their own copies, so a handler that
    // writes again does not change what the later handlers of this write see.
    void Value(ValueType newValue) {
        read_.TakeInto(value_);
        const ValueType oldValue = std::exchange(value_, newValue);
        onValueChanged.Invoke(oldValue, newValue);
    }

    // For records that write straight into their variables (a position written every frame): no handler
    // runs, as when a save file fills the variable.
    void SetWithoutNotify(ValueType newValue) {
        read_.Drop();
        value_ = std::move(newValue);
    }

    Subscription<ValueType> Subscribe(Handler action) override {
        onValueChanged.Add(action);
        Subscription<ValueType> subscription(*this, onValueChanged.Lifetime(), action);
        const ValueType current = Value();
        action(current, current);
        return subscription;
    }

    void Unsubscribe(const Handler& action) override { onValueChanged.Remove(action); }

    void Serialize(Engine::MessagePack::Writer& writer) const override;
    void Deserialize(Engine::MessagePack::Reader& reader) override;

    Detail::LazyEvent<const ValueType&, const ValueType&> onValueChanged;

private:
    static constexpr bool IsText = std::same_as<T, std::string>;

    // Mutable for a read text, made the string on first look.
    mutable ValueType value_{};
    [[no_unique_address]] std::conditional_t<IsText, Detail::ReadText, Detail::NoReadText> read_;
};

extern template class DataVar<bool>;
extern template class DataVar<int32_t>;
extern template class DataVar<int64_t>;
extern template class DataVar<float>;
extern template class DataVar<double>;
extern template class DataVar<std::string>;

}  // namespace Orvane::Core
