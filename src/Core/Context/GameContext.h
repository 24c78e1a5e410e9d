#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Utils/TypeName.h"
#include "Engine/Runtime/SlotTable.h"

namespace Orvane::Core {

template <class T>
class Bin;
template <class TValue>
class KeyBin;
template <class TValue>
class MultiKeyBin;

// Asked for an object of a type the context cannot create (abstract, or with no parameterless
// constructor) before its owner set it.
class MissingInstanceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The meeting point of all features: one slot per type, found in O(1) by the type's index (the
// per-frame code fetches bins by type every frame). A game has one context; every holder of it sees the
// same slots, and two games never share one.
//
// Ownership: an object a slot created on a Get belongs to the context and lives until the context goes
// (objects are destroyed in the reverse order of their creation). Set publishes a pointer to an object
// owned elsewhere, which must outlive its publication; setting again replaces the pointer and neither
// destroys nor tells the object it replaced. A type may keep its parameterless constructor private and
// befriend GameContext.
class GameContext {
public:
    GameContext() = default;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The slot's object; on the first call, a new T (or an error for a type that cannot be created,
    // leaving the slot unfilled). Once filled, a slot never creates again, even when it holds nullptr.
    template <class T>
    T* Get() {
        if (T* object = slots_.Peek<T>()) [[likely]]
            return object;
        bool filled = false;
        T* object = slots_.Find<T>(filled);
        return filled ? object : Create<T>();
    }

    // The slot's object without creating one: nullptr while the slot is unfilled.
    template <class T>
    T* Find() const {
        bool filled = false;
        return slots_.Find<T>(filled);
    }

    template <class T>
    void Set(std::type_identity_t<T>* instance) {
        slots_.Set<T>(instance);
    }

    // Empties the slot if it still holds `instance` (a publisher taking back what it published).
    template <class T>
    void Unset(const std::type_identity_t<T>* instance) {
        bool filled = false;
        if (slots_.Find<T>(filled) == instance && filled)
            slots_.Set<T>(nullptr);
    }

    // Bins are created empty on first use and never set.
    template <class T>
    Bin<T>& GetBin() {
        return Deref(Get<Bin<T>>());
    }
    template <class T>
    KeyBin<T>& GetKeyBin() {
        return Deref(Get<KeyBin<T>>());
    }
    template <class T>
    MultiKeyBin<T>& GetMultiKeyBin() {
        return Deref(Get<MultiKeyBin<T>>());
    }

private:
    // Checked here, where a befriending type's private constructor is accessible.
    template <class T>
    static constexpr bool CanCreate() {
        return requires {
            new T();
        };
    }
    template <class T>
    T* Create() {
        if constexpr (CanCreate<T>()) {
            return slots_.Adopt(std::unique_ptr<T>(new T()));
        } else {
            throw MissingInstanceError(std::string("The game context has no ") + std::string(TypeName<T>()) +
                                       ": it cannot be created and was never set");
        }
    }
    template <class B>
    static B& Deref(B* bin) {
        if (bin == nullptr) [[unlikely]]
            throw MissingInstanceError(std::string("The game context holds no ") +
                                       std::string(TypeName<B>()));
        return *bin;
    }

    struct Tag;
    Engine::SlotTable<Tag> slots_;
};

}  // namespace Orvane::Core
