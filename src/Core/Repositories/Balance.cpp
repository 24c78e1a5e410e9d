/*
 * Looks up a district's point on the progression timeline.
 */
#include "Core/Repositories/Balance.h"

#include <stdexcept>
#include <string>

namespace Orvane::Core {

float Balance::DistrictToOptimumTime(int32_t district) {
    if (district == 0)
        return 5.0f;
    if (district < 0 || district > static_cast<int32_t>(DistrictTimings.size()))
        throw std::out_of_range("District " + std::to_string(district) + " has no optimum time (0 to 20)");
    // Districts count from 1 and the table from 0: district 3 reads index 2, giving 150.
    return static_cast<float>(DistrictTimings[static_cast<size_t>(district - 1)]);
}

}  // namespace Orvane::Core
