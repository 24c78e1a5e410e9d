#pragma once

#include <utility>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine {

// The slot of one platform service in a game: its local stand-in unless a test or a platform build
// installs another. Main thread only.
template <class Interface, class Local>
class ServiceSlot {
public:
    Interface& Get() noexcept { return override_ ? *override_ : local_; }
    // The local stand-in, whether or not it is the one in use.
    Local& GetLocal() noexcept { return local_; }
    // nullptr restores the local service; returns the previous override or nullptr.
    Interface* Set(Interface* service) noexcept { return std::exchange(override_, service); }

private:
    Local local_;
    Interface* override_ = nullptr;
};

// The current game's slot of a service.
template <class Interface, class Local>
ServiceSlot<Interface, Local>& CurrentServiceSlot() {
    return Runtime::Slot<ServiceSlot<Interface, Local>>();
}

}  // namespace Orvane::Engine
