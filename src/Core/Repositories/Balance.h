#pragma once

#include <array>
#include <cstdint>

namespace Orvane::Core {

// Progression points shared by the balance formulas.
class Balance {
public:
    Balance() = delete;

    // Where each district 1 to 20 is expected to be played on the progression timeline (timeline units).
    static constexpr std::array<int32_t, 20> DistrictTimings{30,   80,   150,  300,  500,  750,  1050,
                                                             1400, 1800, 2250, 2750, 3300, 3900, 4500,
                                                             5100, 5700, 6300, 6900, 7500, 8100};

    // 5 for district 0, else the district's timing. Throws std::out_of_range outside 0..20.
    static float DistrictToOptimumTime(int32_t district);
};

}  // namespace Orvane::Core
