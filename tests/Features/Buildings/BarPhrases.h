/*
 * Swaps a test's own phrase table and language selection into the global localization services for
 * as long as one object lives.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Localization/Localization.h"
#include "StatefulUI/ILocalizationProvider.h"
#include "StatefulUI/LocalizationUtils.h"
#include "Support/TwoLanguages.h"

namespace Orvane::Tests {

// A few phrases, each with the selected language's code in front; other keys have none.
class BarPhrases final : public StatefulUI::ILocalizationProvider {
public:
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> phrases;

    std::string GetPhrase(std::string_view key, std::string_view defaultValue) override {
        const auto found = phrases.find(key);
        if (found == phrases.end())
            return std::string(defaultValue);
        // The locale is read at each call, so a language switch needs no new table: "Buy the
        // business" comes back as "en:Buy the business", then as "de:Buy the business".
        return Engine::Services::Localization().SelectedLocale().code + ":" + found->second;
    }
};

// Installs the two languages and the phrases (none until Use) for one test.
class BarLanguages {
public:
    BarLanguages() {
        previous_ = Engine::Services::SetLocalization(&languages);
        Use({});
    }
    BarLanguages(const BarLanguages&) = delete;
    BarLanguages& operator=(const BarLanguages&) = delete;
    void Use(std::map<std::string, std::string, std::less<>> phrases) {
        auto provider = std::make_unique<BarPhrases>();
        provider->phrases = std::move(phrases);
        StatefulUI::LocalizationUtils::UseProvider(std::move(provider));
    }
    ~BarLanguages() {
        // Both globals are reset in the destructor body, before the languages member is destroyed,
        // so the engine service is not left pointing at a dead object.
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<StatefulUI::EmptyLocalizationProvider>());
        Engine::Services::SetLocalization(previous_);
    }

    TwoLanguages languages;

private:
    Engine::ILocalization* previous_ = nullptr;
};

}  // namespace Orvane::Tests
