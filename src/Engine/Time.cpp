#include "Engine/Time.h"
#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine::Time {
// The current game's frame times.
const TimeState& Current() {
    return Runtime::Slot<TimeState>();
}
TimeState& Mutable() {
    return Runtime::Slot<TimeState>();
}

}  // namespace Orvane::Engine::Time
