#pragma once

#include <string>

namespace Orvane::Features::FreshBusiness {

// A business's designer record, as far as its world bar reads it.
struct FreshBusinessConfig {
    std::string iconKey;
};

// One business of the city, as far as its world bar reads it.
class FreshBusinessModel {
public:
    FreshBusinessConfig staticData;
};

}  // namespace Orvane::Features::FreshBusiness
