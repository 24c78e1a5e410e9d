/*
 * Keeps typed settings in a map that the constructor fills from a JSON file and Save writes back.
 * The getters go through Find and the setters through Store, which marks the map as changed, as a
 * deletion does. A completed write clears that mark, and the destructor saves only while it is
 * set. When Load meets a file it cannot use, it sets a second flag that makes Save do nothing for
 * the rest of the run.
 */
#include "Engine/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

Preferences::Preferences(Files files, std::string fileName)
    : files_(std::move(files)), fileName_(std::move(fileName)) {
    Load();
}

Preferences::~Preferences() {
    if (!dirty_)
        return;
    // Save can throw, and an exception leaving a destructor would end the program, so a failure is
    // only logged.
    try {
        Save();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Cannot save preferences: {}", e.what()));
    }
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = values_.find(key);
    // get_if gives null when the entry holds another type, so a missing key and a mismatched one
    // look the same to the getters: GetFloat on a key set with SetInt returns the default.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void Preferences::Store(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::Load() {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = files_.ReadAllBytes(fileName_);
    } catch (const std::exception& e) {
        kept_ = true;
        Log::Error(fmt::format("Cannot read preferences; the file is kept as it is and this run uses "
                               "the defaults: {}",
                               e.what()));
        return;
    }
    // A missing file leaves kept_ false, so a later Save may create it.
    if (!bytes)
        return;

    // With exceptions turned off, parse hands back a discarded value for bad JSON; the next check
    // catches that and also valid JSON that is not an object, such as a list.
    const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        kept_ = true;
        Log::Error(fmt::format("Preferences file '{}' is malformed; it is kept as it is and this run uses "
                               "the defaults",
                               files_.FullPath(fileName_)));
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // The library counts unsigned numbers as integers too, so this test comes first.
        // 3000000000 is above 2147483647 and falls through to the warning; -5 goes to the signed
        // branch.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                values_.emplace(key, static_cast<int32_t>(number));
                continue;
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                values_.emplace(key, static_cast<int32_t>(number));
                continue;
            }
        } else if (value.is_number_float()) {
            // Beyond the float range there is no float to narrow it to: ignored as a too large int is.
            const double number = value.get<double>();
            if (std::fabs(number) <= std::numeric_limits<float>::max()) {
                values_.emplace(key, static_cast<float>(number));
                continue;
            }
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
            continue;
        }
        Log::Warning(
            fmt::format("Preferences: ignoring '{}', which is not an int, float or string", Printable(key)));
    }
}

void Preferences::Save() {
    // The player's settings in a file this run could not read are worth more than this run's defaults.
    if (kept_)
        return;
    // Starting from an object matters when no keys are left: a default json value would be written
    // as null, which Load rejects as malformed.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    }
    // Invalid UTF-8 in a key or text must not make saving throw; it is written replaced.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);

    files_.WriteAtomically(fileName_,
                           std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Reached only if the write did not throw; after a failure the changes stay marked and the
    // destructor tries again.
    dirty_ = false;
}

}  // namespace Orvane::Engine
