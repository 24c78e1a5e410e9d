/*
 * Looks a phrase up and returns it, or the caller's default, as a new string.
 */
#include "Features/Localization/Private/LocalizationProvider.h"

#include "Engine/Localization/Localization.h"

namespace Orvane::Features::Localization {

std::string LocalizationProvider::GetPhrase(std::string_view key, std::string_view defaultValue) {
    const auto phrase = Engine::Services::Localization().FindString(Table, key);
    // Presence decides, not length: an empty phrase still wins.
    return std::string(phrase ? *phrase : defaultValue);
}

}  // namespace Orvane::Features::Localization
