#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Orvane::Core {

namespace Detail {
inline uint64_t NextActionId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
template <auto Method>
struct MethodTag {
    static constexpr char tag = 0;
};
}  // namespace Detail

// A handler with an identity, so that a handler list can later remove "the same" handler.
// Copies share the identity. A callable (lambda) is unique at the moment it becomes an Action; a member
// function bound to an object equals every other binding of that function to that object; a free
// function equals itself. Calling an empty Action does nothing.
template <typename... Args>
class Action {
public:
    Action() = default;

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Action> &&
             !std::is_function_v<std::remove_reference_t<F>> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, Args...>)
        Action(F&& callable)  // NOLINT(google-explicit-constructor): handlers are passed as lambdas
        : function_(std::forward<F>(callable)), kind_(Kind::Unique), token_(Detail::NextActionId()) {}

    Action(void (*function)(Args...))  // NOLINT(google-explicit-constructor)
        : function_(function),
          kind_(function ? Kind::Function : Kind::Empty),
          token_(reinterpret_cast<std::uintptr_t>(function)) {}

    template <auto Method, typename C>
    static Action Bind(C* target) {
        Action action;
        action.function_ = [target](Args... args) {
            std::invoke(Method, target, std::forward<Args>(args)...);
        };
        action.kind_ = Kind::Member;
        action.target_ = target;
        action.token_ = reinterpret_cast<std::uintptr_t>(&Detail::MethodTag<Method>::tag);
        return action;
    }

    void operator()(Args... args) const {
        if (function_)
            function_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return kind_ != Kind::Empty; }

    friend bool operator==(const Action& a, const Action& b) {
        return a.kind_ == b.kind_ && a.target_ == b.target_ && a.token_ == b.token_;
    }

private:
    enum class Kind : uint8_t { Empty, Unique, Function, Member };

    std::function<void(Args...)> function_;
    Kind kind_ = Kind::Empty;
    const volatile void* target_ = nullptr;
    uint64_t token_ = 0;
};

}  // namespace Orvane::Core
