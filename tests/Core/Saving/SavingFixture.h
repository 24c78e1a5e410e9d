/*
 * Gives the saving tests a provider over a temporary directory, a small data tree and helpers to
 * run a save to its end. SetUp points the persistent files at the directory, creates the provider
 * and builds the tree inside the provider's own root, so a test edits the same nodes that get
 * saved. LoadSaveFile decodes the file into a second, unrelated tree, which keeps what was written
 * apart from what is in memory. TearDown finishes a running save before the members are destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Core/SaveTree/SaveTree.h"
#include "Core/Saving/GameDataProvider.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Core::SavingTests {

struct Item final : DataModel {
    DataVar<int32_t>* level = nullptr;
    Item() { Create(level, "level"); }
};

// Counts the encodings of the tree (one per save pass) and can make one fail.
struct SerializeCounter final : BaseDataModel {
    // Mutable because Serialize is const and still has to count.
    mutable int count = 0;
    bool fail = false;
    void Serialize(Engine::MessagePack::Writer& writer) const override {
        if (fail)
            throw std::runtime_error("node refused to serialise");
        // Reached only when the node did not throw, so a failed pass is not counted.
        ++count;
        // The key needs some value after it, and nil is the smallest one that Deserialize can
        // skip.
        writer.WriteNil();
    }
    // Skipping consumes the stored value, which leaves the reader at the next entry.
    void Deserialize(Engine::MessagePack::Reader& reader) override { reader.Skip(); }
};

struct PlayerData final : DataModel {
    DataVar<int32_t>* coins = nullptr;
    DataVar<std::string>* name = nullptr;
    DataVar<double>* health = nullptr;
    ListDataModel<Item>* items = nullptr;
    DicDataModel<Item>* slots = nullptr;
    PlayerData() {
        Create(coins, "coins");
        Create(name, "name");
        Create(health, "health");
        Create(items, "items");
        Create(slots, "slots");
    }
};

// The game's tree in small: "main" with a feature record and the counter.
struct TestTree {
    PlayerData* player = nullptr;
    SerializeCounter* counter = nullptr;

    // The pointers refer to nodes created under root, so root must outlive this object. "main" has
    // to be created first, because the other two hang below it.
    explicit TestTree(GameData& root) {
        DataModel* main = nullptr;
        root.Create(main, "main");
        main->Create(player, "PlayerData");
        main->Create(counter, "counter");
    }
};

inline std::vector<uint8_t> Encode(const BaseDataModel& node) {
    Engine::MessagePack::Writer writer;
    node.Serialize(writer);
    // Copies the bytes out, as the writer ends with this function.
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

// A provider over a fresh data directory, with the test tree built in its own save tree.
class SavingFixture : public ::testing::Test {
protected:
    Tests::TempDirectory dir;
    Engine::FrameDriver driver;
    GameContext ctx;
    Tests::LogCapture log;
    std::unique_ptr<GameDataProvider> provider;
    std::optional<TestTree> tree;

    void SetUp() override {
        // Must come before the provider is used, so that its file access lands in the temporary
        // directory.
        Engine::Files::InitPersistent(dir.Path().string());
        provider = std::make_unique<GameDataProvider>();
        Engine::Forget(provider->Provide(ctx));
        tree.emplace(*provider->gameData);
    }

    void TearDown() override { RunUntilSaved(); }

    const Engine::Files& files() const { return Engine::Files::Persistent(); }

    void RunUntilSaved() {
        // The bound turns a hung save into a failure: 20000 rounds of at least 200 microseconds
        // are 4 seconds or more. The sleep gives work on other threads time to finish between
        // frames.
        for (int i = 0; provider->isSaving && i < 20000; ++i) {
            driver.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_FALSE(provider->isSaving) << "the save never finished";
    }

    std::vector<uint8_t> SaveFile() const {
        // Throws when there is no content to return, so a missing file cannot pass for an empty
        // one.
        return files().ReadAllBytes(GameDataProvider::SaveFileName).value();
    }

    // The save file read back into a freshly built tree.
    struct Loaded {
        GameData root;
        // Declared after root, because members are initialised in order and the tree is built into
        // root.
        TestTree tree{root};
    };
    std::unique_ptr<Loaded> LoadSaveFile() const {
        auto loaded = std::make_unique<Loaded>();
        ReadSaveTree(loaded->root, SaveFile());
        return loaded;
    }

    // The names in the data directory, sorted.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    size_t LogCount(Engine::LogLevel level, const std::string& prefix) const {
        size_t n = 0;
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        for (const std::string& line : log.Texts(level))
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

}  // namespace Orvane::Core::SavingTests
