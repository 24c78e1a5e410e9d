#include "Engine/Services/Haptics.h"

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Services/ServiceSlot.h"

namespace Orvane::Engine {
namespace {
ServiceSlot<IHapticsService, LocalHapticsService>& Slot() {
    return CurrentServiceSlot<IHapticsService, LocalHapticsService>();
}
}  // namespace

void LocalHapticsService::PlayEmphasis(float amplitude, float frequency) {
    ++playCount_;
    Log::Info(fmt::format("Haptics: emphasis, amplitude {}, frequency {} (local)", amplitude, frequency));
}

namespace Services {

IHapticsService& Haptics() {
    return Slot().Get();
}
IHapticsService* SetHaptics(IHapticsService* service) {
    return Slot().Set(service);
}

}  // namespace Services
}  // namespace Orvane::Engine
