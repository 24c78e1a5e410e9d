#pragma once

#include <string>
#include <string_view>

#include "StatefulUI/ILocalizationProvider.h"

namespace Orvane::Features::Localization {

// The game's phrases: the "UI" table of the localisation service in its selected locale (with the
// service's fallback locale). A key neither has gives the caller's default, so a missing phrase shows
// what the caller chose rather than a text of the service's.
class LocalizationProvider final : public StatefulUI::ILocalizationProvider {
public:
    static constexpr std::string_view Table = "UI";

    std::string GetPhrase(std::string_view key, std::string_view defaultValue) override;
};

}  // namespace Orvane::Features::Localization
