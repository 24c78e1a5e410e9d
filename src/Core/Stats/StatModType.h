#pragma once

#include <cstdint>

namespace Orvane::Core {

// What a modifier does to its stat. The numbers are also the order in which the kinds apply.
enum class StatModType : int32_t {
    Base = 0,         // sets the value
    Flat = 1,         // adds
    PercentAdd = 2,   // percentages summed within one order, applied once per order
    PercentMult = 3,  // multiplies by 1 + percent
};

}  // namespace Orvane::Core
