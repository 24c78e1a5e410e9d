#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Context/AssetObjects.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Support/TempDirectory.h"

namespace Orvane::Tests {

// Designer assets for one test: written into a temporary folder, then opened as the main asset
// database. The objects made from them are destroyed with the folder.
class AssetFolder {
public:
    ~AssetFolder() { Core::AssetObjects::Clear(); }

    // `key` as the game names it ("Modules/Audio"); `json` the file's text.
    AssetFolder& Write(const std::string& key, const std::string& json) {
        const std::filesystem::path file = directory_.Path() / (key + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << json;
        return *this;
    }
    // Lists the files written so far as the main database.
    void Open() { Engine::AssetDatabase::InitMain(directory_.Path().string()); }

    const std::filesystem::path& Path() const { return directory_.Path(); }

private:
    TempDirectory directory_;
};

}  // namespace Orvane::Tests
