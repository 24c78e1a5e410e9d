#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Files.h"

namespace Orvane::Engine {

// Local key-value preferences (ints, floats, strings) kept in one JSON file of a data directory.
// Reads are a map lookup without allocation: the boot reads one every frame. Changes live in memory
// until Save(); the destructor saves changes that were not saved yet. Main thread only.
class Preferences {
public:
    static constexpr std::string_view DefaultFileName = "preferences.json";

    // Loads the file; a missing file starts empty. An unreadable or malformed one logs an error, and the
    // store starts empty and never writes over it: changes last for this run only.
    explicit Preferences(Files files, std::string fileName = std::string(DefaultFileName));
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key stored with another type reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes a temporary file, syncs it and renames it over the preferences file, so a crash leaves
    // either the old or the new file whole. Throws FileError. Does nothing over a file Load could not read.
    void Save();

private:
    using Value = std::variant<int32_t, float, std::string>;
    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);
    void Load();

    Files files_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool kept_ = false;  // the file could not be read and is left as it is
};

}  // namespace Orvane::Engine
