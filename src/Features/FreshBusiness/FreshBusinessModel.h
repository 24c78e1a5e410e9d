#pragma once

#include <memory>

#include "Core/Stats/Stat.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"

namespace Orvane::Features::FreshBusiness {

// One business of the city, as far as its world bar reads it.
class FreshBusinessModel {
public:
    FreshBusinessConfig staticData;
    // Efficiency (output multiplier), Speed (output units per second).
    std::unique_ptr<Core::Stat> efficiency;
    std::unique_ptr<Core::Stat> speed;
};

}  // namespace Orvane::Features::FreshBusiness
