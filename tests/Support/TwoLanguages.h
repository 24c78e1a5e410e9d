/*
 * Supplies a localization service with two fixed locales, and a phrase provider that makes the
 * selected one visible in the text. SelectLocale moves the index before it runs the handlers, so a
 * handler that asks for its phrase again gets the new language. ServicePhrases reads the selection
 * through Engine::Services, so a TwoLanguages object affects phrases only while it is installed
 * there.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Localization/Localization.h"
#include "StatefulUI/ILocalizationProvider.h"

namespace Orvane::Tests {

// Two languages, English selected first, whose handlers run on every change of language.
class TwoLanguages final : public Engine::ILocalization {
public:
    const std::vector<Engine::LocaleInfo>& Locales() override { return locales_; }
    const Engine::LocaleInfo& SelectedLocale() override { return locales_[selected_]; }
    // An unknown code and the code already selected both return false and run no handler.
    bool SelectLocale(std::string_view code) override {
        for (std::size_t i = 0; i < locales_.size(); ++i)
            if (locales_[i].code == code && i != selected_) {
                selected_ = i;
                // A handler may drop its own subscription.
                auto handlers = handlers_;
                // A handler removed during this loop still runs from the copy, and one added waits
                // for the next change.
                for (auto& [id, handler] : handlers)
                    handler(locales_[i]);
                return true;
            }
        return false;
    }
    std::optional<std::string_view> FindString(std::string_view, std::string_view) override { return {}; }
    Engine::LocaleChangedHandlerId AddLocaleChanged(
        std::function<void(const Engine::LocaleInfo&)> handler) override {
        // Ids start at 1 and are not used again after a removal.
        handlers_.emplace(++lastId_, std::move(handler));
        return lastId_;
    }
    void RemoveLocaleChanged(Engine::LocaleChangedHandlerId id) override { handlers_.erase(id); }

    std::size_t subscribers() const { return handlers_.size(); }

private:
    std::vector<Engine::LocaleInfo> locales_{{"en", "English"}, {"de", "Deutsch"}};
    std::size_t selected_ = 0;
    std::map<Engine::LocaleChangedHandlerId, std::function<void(const Engine::LocaleInfo&)>> handlers_;
    Engine::LocaleChangedHandlerId lastId_ = 0;
};

// Phrases that are the key with the selected language's code in front.
class ServicePhrases final : public StatefulUI::ILocalizationProvider {
public:
    std::string GetPhrase(std::string_view key, std::string_view) override {
        // With "de" selected, the key "Title" gives "de:Title".
        return Engine::Services::Localization().SelectedLocale().code + ":" + std::string(key);
    }
};

}  // namespace Orvane::Tests
