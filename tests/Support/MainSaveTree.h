#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/SaveTree.h"
#include "Core/Repositories/IModelRepository.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Tests {

// The save tree as the game node builds it for repositories: "main" under the root, each repository's
// nodes under "main", then the save file's bytes read over them.
class MainSaveTree {
public:
    // A new tree with the repository set up in it and `saved` (when not empty) read into it.
    void Build(Core::IModelRepository<>& repository, const std::vector<uint8_t>& saved) {
        root = std::make_unique<Core::GameData>();
        Core::DataModel* main = nullptr;
        root->Create(main, "main");
        repository.Setup(*main);
        if (!saved.empty())
            Core::ReadSaveTree(*root, saved);
    }

    std::vector<uint8_t> Save() const {
        Engine::MessagePack::Writer writer;
        root->Serialize(writer);
        return {writer.Bytes().begin(), writer.Bytes().end()};
    }

    std::unique_ptr<Core::GameData> root;
};

}  // namespace Orvane::Tests
