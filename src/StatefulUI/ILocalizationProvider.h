#pragma once

#include <string>
#include <string_view>

namespace Orvane::StatefulUI {

// Where every phrase of the game's views and features comes from: the phrase of `key` in the current
// language, or `defaultValue` when there is none.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    virtual std::string GetPhrase(std::string_view key, std::string_view defaultValue) = 0;
};

}  // namespace Orvane::StatefulUI
