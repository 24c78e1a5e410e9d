#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Features::GameProperties {

// Names of properties, passed by features and quest steps instead of bare strings. The default value is
// not applied: a new property starts at 0 and false whatever its name says.
struct IntGamePropertyName {
    std::string name;
    int32_t defaultValue = 0;
};

struct BoolGamePropertyName {
    std::string name;
    bool defaultValue = false;
};

class GamePropertiesVars {
public:
    GamePropertiesVars() = delete;

    // Raised by every merge of three items.
    static inline const IntGamePropertyName MergesCount{"MergesCount", 0};
    // Raised by every item upgrade.
    static inline const IntGamePropertyName ItemLevelUpsCount{"ItemLevelUpsCount", 0};
};

}  // namespace Orvane::Features::GameProperties
