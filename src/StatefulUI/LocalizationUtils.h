#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "StatefulUI/ILocalizationProvider.h"

namespace Orvane::Engine {
class ILocalization;
}

namespace Orvane::StatefulUI {

class StatefulComponent;

// Gives every key its default: the provider of a game that has registered none.
class EmptyLocalizationProvider final : public ILocalizationProvider {
public:
    std::string GetPhrase(std::string_view, std::string_view defaultValue) override {
        return std::string(defaultValue);
    }
};

// The one way to a phrase. The game's provider is the one it was given with UseProvider, else the first
// implementation registered with StatefulUiUtils (other than the empty one), made on the game's first
// lookup; the empty provider when none is registered. It is kept for the game.
class LocalizationUtils {
public:
    LocalizationUtils() = delete;

    static constexpr std::string_view NO_LOCALE = "---";

    static std::string GetPhrase(std::string_view key, std::string_view defaultValue);
    static std::string GetPhrase(std::string_view key) { return GetPhrase(key, NO_LOCALE); }

    // The current game's provider from now on.
    static void UseProvider(std::unique_ptr<ILocalizationProvider> provider);
};

// Keeps an open view's phrases current: each change of language localises it again with
// LocalizeRecursively, for as long as the subscription and the view live. Drop it before the game's
// localisation service goes.
class LocaleChangeLocalization {
public:
    explicit LocaleChangeLocalization(StatefulComponent& view);
    ~LocaleChangeLocalization();
    LocaleChangeLocalization(const LocaleChangeLocalization&) = delete;
    LocaleChangeLocalization& operator=(const LocaleChangeLocalization&) = delete;

private:
    Engine::ILocalization* service_;
    uint64_t id_;
};

}  // namespace Orvane::StatefulUI
