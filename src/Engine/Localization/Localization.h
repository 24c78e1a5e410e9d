#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Engine {

class AssetNode;
class Preferences;

struct LocaleInfo {
    std::string code;        // "en", "de"
    std::string nativeName;  // the language's name in itself: "English", "Deutsch"
};

using LocaleChangedHandlerId = uint64_t;

// The localisation service: the locales the game ships, the one the player chose, and the phrase tables
// of each locale by table name ("UI"). Main thread only.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual const std::vector<LocaleInfo>& Locales() = 0;
    virtual const LocaleInfo& SelectedLocale() = 0;
    // False, and nothing changes, for a code that is not among Locales(). Choosing another locale
    // announces it once to the locale-changed handlers; choosing the selected one announces nothing.
    virtual bool SelectLocale(std::string_view code) = 0;
    // The entry's text in the selected locale, else in the fallback locale; nullopt when neither table
    // has it. The view stays valid as long as the service.
    virtual std::optional<std::string_view> FindString(std::string_view table, std::string_view key) = 0;

    virtual LocaleChangedHandlerId AddLocaleChanged(std::function<void(const LocaleInfo&)> handler) = 0;
    virtual void RemoveLocaleChanged(LocaleChangedHandlerId id) = 0;
};

// The local service, from the asset database: "Localization/Locales" lists the locales
// ({"fallbackLocale": code, "locales": [{"code", "nativeName"}]}), and "Localization/<table>/<code>" is
// one table of one locale, an object from entry key to text. The choice of locale is kept in its own
// preferences file of the persistent data directory and restored at the next start; without a data
// directory (tools, tests) it lasts for the run. A table that is missing or unreadable is logged once
// and read as empty, so its entries fall back.
class LocalLocalization final : public ILocalization {
public:
    static constexpr std::string_view LocalesAsset = "Localization/Locales";
    static constexpr std::string_view PreferencesFile = "localization.json";
    static constexpr std::string_view SelectedKey = "SelectedLocale";

    using Table = std::map<std::string, std::string, std::less<>>;
    struct LocaleList {
        std::vector<LocaleInfo> locales;  // at least one, each code once
        std::size_t fallback = 0;         // index into locales
    };
    // The readers of the two assets; throw AssetError.
    static LocaleList ReadLocales(const AssetNode& root);
    static Table ReadTable(const AssetNode& root);

    LocalLocalization();
    ~LocalLocalization() override;

    const std::vector<LocaleInfo>& Locales() override;
    const LocaleInfo& SelectedLocale() override;
    bool SelectLocale(std::string_view code) override;
    std::optional<std::string_view> FindString(std::string_view table, std::string_view key) override;
    LocaleChangedHandlerId AddLocaleChanged(std::function<void(const LocaleInfo&)> handler) override;
    void RemoveLocaleChanged(LocaleChangedHandlerId id) override;

private:
    // Reads the locale list and the stored choice on first use; a bad list throws AssetError.
    void EnsureLoaded();
    const Table& TableOf(std::string_view table, std::size_t locale);

    bool loaded_ = false;
    std::vector<LocaleInfo> locales_;
    std::size_t selected_ = 0;
    std::size_t fallback_ = 0;
    std::unique_ptr<Preferences> preferences_;  // null without a data directory
    // Keyed by table name, then by locale index.
    std::map<std::string, std::vector<std::optional<Table>>, std::less<>> tables_;
    std::vector<std::pair<LocaleChangedHandlerId, std::function<void(const LocaleInfo&)>>> handlers_;
    LocaleChangedHandlerId nextId_ = 1;
};

namespace Services {
// The current game's localisation: the local one unless replaced. Main thread only.
ILocalization& Localization();
ILocalization* SetLocalization(ILocalization* service);
}  // namespace Services

}  // namespace Orvane::Engine
