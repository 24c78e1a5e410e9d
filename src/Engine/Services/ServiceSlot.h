#pragma once

#include <utility>

namespace Orvane::Engine {

// The process-wide slot of one platform service: its local stand-in unless a test or a platform build
// installs another. Main thread only.
template <class Interface, class Local>
class ServiceSlot {
public:
    Interface& Get() noexcept { return override_ ? *override_ : local_; }
    // nullptr restores the local service; returns the previous override or nullptr.
    Interface* Set(Interface* service) noexcept { return std::exchange(override_, service); }

private:
    Local local_;
    Interface* override_ = nullptr;
};

}  // namespace Orvane::Engine
