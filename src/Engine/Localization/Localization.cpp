/*
 * Serves phrases by table and key for the selected locale, falling back to a second locale. The
 * public calls that need the locale list load it first, together with the stored choice; phrase
 * tables are read later, one per table name and locale, when a lookup first asks for them.
 * Selecting a locale changes an index, saves the code if there are preferences, then tells the
 * handlers. Tables already read stay cached across such changes.
 */
#include "Engine/Localization/Localization.h"

#include <fmt/format.h>
#include <exception>
#include <stdexcept>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

LocalLocalization::LocalLocalization() = default;
LocalLocalization::~LocalLocalization() = default;

void LocalLocalization::EnsureLoaded() {
    if (loaded_)
        return;
    // Read into a local first: if this throws, loaded_ is still false and the next call tries
    // again.
    LocaleList list = ReadLocales(AssetDatabase::Main().Root(LocalesAsset));
    std::unique_ptr<Preferences> preferences;
    try {
        preferences = std::make_unique<Preferences>(Files::Persistent(), std::string(PreferencesFile));
    } catch (const std::logic_error&) {
        // No data directory: the choice lasts for this run only.
    }
    // The fallback stands unless the stored code matches a listed locale. With en at 0 as fallback
    // and de at 1, a stored de selects 1, while a stored code no longer listed leaves 0.
    selected_ = list.fallback;
    if (preferences) {
        const std::string stored = preferences->GetString(SelectedKey);
        for (std::size_t i = 0; i < list.locales.size(); ++i)
            if (list.locales[i].code == stored)
                selected_ = i;
    }
    locales_ = std::move(list.locales);
    fallback_ = list.fallback;
    preferences_ = std::move(preferences);
    loaded_ = true;
}

const std::vector<LocaleInfo>& LocalLocalization::Locales() {
    EnsureLoaded();
    return locales_;
}

const LocaleInfo& LocalLocalization::SelectedLocale() {
    EnsureLoaded();
    return locales_[selected_];
}

bool LocalLocalization::SelectLocale(std::string_view code) {
    EnsureLoaded();
    std::size_t index = 0;
    while (index < locales_.size() && locales_[index].code != code)
        ++index;
    if (index == locales_.size())
        return false;
    // Returns before saving too, so picking the fallback while it is already selected writes
    // nothing.
    if (index == selected_)
        return true;
    // Set before the handlers run, so that their lookups already use the new locale. A failed save
    // is logged and does not undo the choice.
    selected_ = index;
    if (preferences_) {
        preferences_->SetString(SelectedKey, code);
        try {
            preferences_->Save();
        } catch (const std::exception& error) {
            Log::Error(
                fmt::format("The chosen locale {} could not be kept: {}", Printable(code), error.what()));
        }
    }
    // A copy: a handler may add or remove handlers.
    const auto handlers = handlers_;
    // Bound to this call's choice: if a handler selects another locale, that nested call announces
    // it at once, and the remaining handlers here still receive this one afterwards.
    const LocaleInfo& locale = locales_[selected_];
    for (const auto& [id, handler] : handlers)
        handler(locale);
    return true;
}

const LocalLocalization::Table& LocalLocalization::TableOf(std::string_view table, std::size_t locale) {
    auto found = tables_.find(table);
    // One empty slot per locale, sized once. Neither the map nor this vector moves its elements
    // later, which keeps views into loaded tables valid.
    if (found == tables_.end())
        found = tables_.emplace(std::string(table), std::vector<std::optional<Table>>(locales_.size())).first;
    std::optional<Table>& slot = found->second[locale];
    if (slot)
        return *slot;
    // Filled with an empty table before reading, so a failed read leaves the slot set and is not
    // tried again on each lookup.
    slot.emplace();
    const std::string key = fmt::format("Localization/{}/{}", table, locales_[locale].code);
    try {
        *slot = ReadTable(AssetDatabase::Main().Root(key));
    } catch (const AssetError& error) {
        Log::Error(fmt::format("Phrase table {} of locale {} cannot be used: {}", Printable(table),
                               Printable(locales_[locale].code), error.what()));
    }
    return *slot;
}

std::optional<std::string_view> LocalLocalization::FindString(std::string_view table, std::string_view key) {
    EnsureLoaded();
    const Table& selected = TableOf(table, selected_);
    if (const auto it = selected.find(key); it != selected.end())
        return it->second;
    // The selected table was the fallback's own, so a second search would find nothing new.
    if (fallback_ == selected_)
        return std::nullopt;
    const Table& fallback = TableOf(table, fallback_);
    if (const auto it = fallback.find(key); it != fallback.end())
        return it->second;
    return std::nullopt;
}

LocaleChangedHandlerId LocalLocalization::AddLocaleChanged(std::function<void(const LocaleInfo&)> handler) {
    const LocaleChangedHandlerId id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void LocalLocalization::RemoveLocaleChanged(LocaleChangedHandlerId id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

namespace Services {
namespace {
ServiceSlot<ILocalization, LocalLocalization>& Slot() {
    return CurrentServiceSlot<ILocalization, LocalLocalization>();
}
}  // namespace

ILocalization& Localization() {
    return Slot().Get();
}
ILocalization* SetLocalization(ILocalization* service) {
    return Slot().Set(service);
}

}  // namespace Services
}  // namespace Orvane::Engine
