#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Engine/Scene/EngineObject.h"

namespace Orvane::Engine {

// Non-owning reference to a game object, component or scene that reads as null once the object has been
// destroyed, also after its registry slot was given to a new object (slot + generation).
// Until the end-of-frame destruction of a deferred Destroy the object is still alive, as in any engine.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        // Checked where a handle is made or read, not where it is declared, so a member handle
        // needs only a declaration of T.
        static_assert(std::is_base_of_v<EngineObject, T>, "handles refer to engine objects");
        if (object != nullptr) {
            slot_ = object->slot_;
            generation_ = object->generation_;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}

    // nullptr when the object is gone. The cast is sound: the handle was made from a T (or a subclass).
    T* Get() const {
        static_assert(std::is_base_of_v<EngineObject, T>, "handles refer to engine objects");
        return static_cast<T*>(detail::LookupObject(slot_, generation_));
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }

    // Identity of the referenced object, alive or not.
    friend bool operator==(const Handle& a, const Handle& b) = default;

private:
    template <class U>
    friend class Handle;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a live slot
};

}  // namespace Orvane::Engine
