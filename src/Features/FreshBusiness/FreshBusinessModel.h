#pragma once

#include "Features/FreshBusiness/FreshBusinessConfig.h"

namespace Orvane::Features::FreshBusiness {

// One business of the city, as far as its world bar reads it.
class FreshBusinessModel {
public:
    FreshBusinessConfig staticData;
};

}  // namespace Orvane::Features::FreshBusiness
