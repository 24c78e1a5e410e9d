/*
 * Creates the `rated` variable, which the save tree files under "rated".
 */
#include "Features/RateUs/RateUsData.h"

namespace Orvane::Features::RateUs {

RateUsData::RateUsData() {
    Create(rated, "rated");
}

}  // namespace Orvane::Features::RateUs
