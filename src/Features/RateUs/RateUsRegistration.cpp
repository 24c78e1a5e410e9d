#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/RateUs/RateUsProcess.h"

namespace Orvane::Features::RateUs {

void RegisterRateUs() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<RateUsProcessor>();
}

}  // namespace Orvane::Features::RateUs
