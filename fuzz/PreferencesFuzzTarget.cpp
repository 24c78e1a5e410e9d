#include "fuzz/PreferencesFuzzTarget.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Engine/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace Orvane::Fuzz {

namespace {

constexpr const char* FileName = "preferences.json";

std::vector<uint8_t> Saved(const Engine::Files& files) {
    std::optional<std::vector<uint8_t>> bytes = files.ReadAllBytes(FileName);
    if (!bytes)
        std::abort();  // the file is gone
    return std::move(*bytes);
}

}  // namespace

int FuzzReadPreferences(const uint8_t* data, size_t size) {
    static const FuzzFolder folder("orvane-preferences-fuzz");
    const Engine::Files files(folder.Path());
    const std::vector<uint8_t> input(data, data + size);
    files.WriteAllBytes(FileName, input);
    PrintableLog log;
    {
        Engine::Preferences preferences(files);
        preferences.SetString("FuzzChange", "made");
        preferences.Save();
    }
    const std::vector<uint8_t> first = Saved(files);
    if (log.errors > 0) {
        if (first != input)
            std::abort();  // the player's file was written over
        return 0;
    }
    // What the store wrote it reads whole, every entry of a type it keeps, and writes the same again.
    const int warnings = log.warnings;
    {
        Engine::Preferences preferences(files);
        if (preferences.GetString("FuzzChange") != "made")
            std::abort();  // the change was lost
        preferences.Save();
    }
    if (log.errors > 0 || log.warnings > warnings || Saved(files) != first)
        std::abort();  // a value changed on its way through the file
    return 0;
}

}  // namespace Orvane::Fuzz
