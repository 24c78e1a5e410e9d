/*
 * Returns a mutable reference to the settings kept in the runtime's slot.
 */
#include "Engine/QualitySettings.h"

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine {

QualitySettings& Quality::Current() {
    return Runtime::Slot<QualitySettings>();
}

}  // namespace Orvane::Engine
