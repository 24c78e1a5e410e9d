#include "Engine/Time.h"

namespace Orvane::Engine::Time {
namespace {
TimeState g_time;
}

const TimeState& Current() {
    return g_time;
}
TimeState& Mutable() {
    return g_time;
}

}  // namespace Orvane::Engine::Time
