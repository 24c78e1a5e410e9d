#pragma once

#include <memory>

#include "Engine/Runtime/SlotTable.h"

namespace Orvane::Engine {

// The engine state of one game: its scene world, templates, data folder, asset database, random
// source, services and the rest, each kept in a slot made on first use and destroyed with the runtime
// (newest first). The runtime made last is the current one until it goes, when the one before it is
// current again, so a test's game may run inside the test's own runtime and leave it as it was.
// Made and destroyed on the main thread; workers may read slots that already exist.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime exists.
    static Runtime& Current();
    static Runtime* TryCurrent() noexcept;

    // The runtime's T, made with T's parameterless constructor on first use.
    template <class T>
    T& Get() {
        if (T* object = slots_.Peek<T>()) [[likely]]
            return *object;
        return *slots_.Adopt(std::make_unique<T>());
    }

    // The runtime's T when something has made it already, else nullptr.
    template <class T>
    T* TryGet() const noexcept {
        return slots_.Peek<T>();
    }

    // Of the current runtime.
    template <class T>
    static T& Slot() {
        return Current().Get<T>();
    }

private:
    struct Tag;
    SlotTable<Tag> slots_;
    Runtime* previous_ = nullptr;
};

}  // namespace Orvane::Engine
