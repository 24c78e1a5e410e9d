#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Utils/TypeName.h"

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

// The meeting point of all features: one process-wide slot per type, read as directly as a static
// field (the per-frame code fetches bins by type every frame). The context object itself holds
// nothing, so every GameContext sees the same slots.
//
// Ownership: an object the slot created on a Get belongs to the slot and lives until the process
// ends (slots are destroyed in the reverse order of their creation). Set publishes a pointer to an
// object owned elsewhere, which must outlive its publication; setting again replaces the pointer and
// neither destroys nor tells the object it replaced. A type may keep its parameterless constructor
// private and befriend GameContext.
class GameContext {
public:
    template <class T>
    class Handle {
    public:
        // The slot's object; on the first call with creation allowed, a new T (or an error for a type
        // that cannot be created, leaving the slot unfilled). Once filled, a slot never creates again,
        // even when it holds nullptr.
        static T* Get(bool createIfNotExists) {
            if (!created && createIfNotExists) [[unlikely]]
                Create();
            return instance;
        }

        static void Set(T* value) {
            instance = value;
            created = true;
        }

    private:
        static void Create() {
            if constexpr (GameContext::CanCreate<T>()) {
                static const std::unique_ptr<T> owned = GameContext::New<T>();
                instance = owned.get();
                created = true;
            } else {
                throw MissingInstanceError(std::string("The game context has no ") +
                                           std::string(TypeName<T>()) +
                                           ": it cannot be created and was never set");
            }
        }

        static inline T* instance = nullptr;
        static inline bool created = false;
    };

    template <class T>
    T* Get() const {
        return Handle<T>::Get(true);
    }

    template <class T>
    void Set(std::type_identity_t<T>* instance) const {
        Handle<T>::Set(instance);
    }

    // Bins are created empty on first use and never set.
    template <class T>
    Bin<T>& GetBin() const {
        return Deref(Get<Bin<T>>());
    }
    template <class T>
    KeyBin<T>& GetKeyBin() const {
        return Deref(Get<KeyBin<T>>());
    }
    template <class T>
    MultiKeyBin<T>& GetMultiKeyBin() const {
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
    static std::unique_ptr<T> New() {
        return std::unique_ptr<T>(new T());
    }
    template <class B>
    static B& Deref(B* bin) {
        if (bin == nullptr) [[unlikely]]
            throw MissingInstanceError(std::string("The game context holds no ") +
                                       std::string(TypeName<B>()));
        return *bin;
    }
};

}  // namespace Orvane::Core
