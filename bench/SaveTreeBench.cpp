// Writing and reading a late-game save tree (about 5,000 nodes), side by side with msgpack-cxx's pack of
// the same values and its object-tree unpack of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/GameData/ResourceDataModel.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Core/SaveTree/SaveTree.h"
#include "Engine/MessagePack/Writer.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::MessagePack::Writer;

struct StatRecord final : DataModel {
    DataVar<int32_t>* type = nullptr;
    DataVar<float>* value = nullptr;
    StatRecord() {
        Create(type, "type");
        Create(value, "value");
    }
};

struct ItemRecord final : DataModel {
    DataVar<std::string>* id = nullptr;
    DataVar<int32_t>* level = nullptr;
    DataVar<bool>* equipped = nullptr;
    ListDataModel<StatRecord>* stats = nullptr;
    ItemRecord() {
        Create(id, "id");
        Create(level, "level");
        Create(equipped, "equipped");
        Create(stats, "stats");
    }
};

struct InventoryRecord final : DataModel {
    ListDataModel<ItemRecord>* items = nullptr;
    InventoryRecord() { Create(items, "items"); }
};

struct QuestRecord final : DataModel {
    DataVar<int32_t>* progress = nullptr;
    DataVar<bool>* done = nullptr;
    QuestRecord() {
        Create(progress, "progress");
        Create(done, "done");
    }
};

struct LocationRecord final : DataModel {
    DicDataModel<QuestRecord>* quests = nullptr;
    DataVar<int64_t>* lastStartupDate = nullptr;
    LocationRecord() {
        Create(quests, "quests");
        Create(lastStartupDate, "last_startup_date");
    }
};

struct MainRecord final : DataModel {
    DicDataModel<ResourceDataModel>* resources = nullptr;
    InventoryRecord* inventory = nullptr;
    DicDataModel<SpawnDataModel>* spawns = nullptr;
    DicDataModel<BusinessDataModel>* businesses = nullptr;
    DicDataModel<LocationRecord>* locations = nullptr;
    MainRecord() {
        Create(resources, "ResourceDataModel");
        Create(inventory, "InventoryData");
        Create(spawns, "SpawnDataModel");
        Create(businesses, "businesses");
        Create(locations, "LocationDataModels");
    }
};

struct LateGameTree {
    GameData root;
    MainRecord* main = nullptr;
    // A newer game's data that the reading tree does not know, so the read skips it.
    DicDataModel<QuestRecord>* retired = nullptr;

    explicit LateGameTree(bool withRetired = false) {
        root.Create(main, "main");
        if (withRetired) {
            main->Create(retired, "retired_feature");
        }
    }
};

constexpr int64_t kNow = 1'767'225'600;

void Fill(LateGameTree& tree) {
    MainRecord& main = *tree.main;
    for (int i = 0; i < 60; ++i) {
        ResourceDataModel& resource = main.resources->GetOrCreate("resource_" + std::to_string(i));
        resource.value->Value(1234.5 * i + 0.25);
        resource.totalAmount->Value(98765.125 * (i + 1));
        resource.discovered->Value(i % 7 != 0);
        resource.gps->Value(3.75 * i);
    }
    for (int i = 0; i < 300; ++i) {
        ItemRecord& item = main.inventory->items->Add(std::make_unique<ItemRecord>());
        item.id->Value("weapon_" + std::to_string(i % 40) + "_tier_" + std::to_string(i % 9));
        item.level->Value(i * 3 % 250);
        item.equipped->Value(i < 6);
        for (int s = 0; s < 2; ++s) {
            StatRecord& stat = item.stats->Add(std::make_unique<StatRecord>());
            stat.type->Value(s + i % 5);
            stat.value->Value(1.5f * static_cast<float>(i + s));
        }
    }
    for (int i = 0; i < 250; ++i) {
        SpawnDataModel& spawn = main.spawns->GetOrCreate("spawner_" + std::to_string(i));
        spawn.amount->Value(i % 6);
        spawn.lastSpawn->Value(kNow + i * 91);
        spawn.dayKillCount->Value(i * 3 % 40);
    }
    for (int i = 0; i < 20; ++i) {
        const std::string key = "business_" + std::to_string(i);
        BusinessDataModel& business = main.businesses->GetOrCreate(key);
        business.key->Value(key);
        business.automated->Value(i % 2 == 0);
        business.equipped->Value(i % 3 == 0);
        if (i % 3 == 0) {
            business.companionId->Value("companion_boss");
        }
        business.isUnlocked->Value(true);
        business.level->Value(i * 7 % 300);
        business.startProduction->Value(kNow + i * 37);
        business.inUse->Value(true);
        business.remainingTime->Value(i * 13 % 4000);
    }
    for (int l = 0; l < 3; ++l) {
        LocationRecord& location = main.locations->GetOrCreate("district_" + std::to_string(l));
        for (int q = 0; q < 20; ++q) {
            QuestRecord& quest = location.quests->GetOrCreate("quest_" + std::to_string(q));
            quest.progress->Value(q * 11 % 500);
            quest.done->Value(q % 4 == 0);
        }
        location.lastStartupDate->Value(639'000'000'000'000'000 + l);
    }
    if (tree.retired) {
        for (int q = 0; q < 50; ++q) {
            tree.retired->GetOrCreate("old_quest_" + std::to_string(q)).progress->Value(q);
        }
    }
}

// Nodes of the written document: every map, array and value below the root.
int64_t CountNodes(const msgpack::object& object) {
    int64_t count = 1;
    if (object.type == msgpack::type::MAP) {
        for (uint32_t i = 0; i < object.via.map.size; ++i) {
            count += CountNodes(object.via.map.ptr[i].val);
        }
    } else if (object.type == msgpack::type::ARRAY) {
        for (uint32_t i = 0; i < object.via.array.size; ++i) {
            count += CountNodes(object.via.array.ptr[i]);
        }
    }
    return count;
}

const std::vector<uint8_t>& Document() {
    static const std::vector<uint8_t> bytes = [] {
        LateGameTree tree(true);
        Fill(tree);
        Writer writer;
        tree.root.Serialize(writer);
        return std::vector<uint8_t>(writer.Bytes().begin(), writer.Bytes().end());
    }();
    return bytes;
}

msgpack::object_handle Unpacked() {
    const std::vector<uint8_t>& document = Document();
    return msgpack::unpack(reinterpret_cast<const char*>(document.data()), document.size());
}

void BM_TreeWrite(benchmark::State& state) {
    LateGameTree tree(true);
    Fill(tree);
    Writer writer;
    for (auto _ : state) {
        writer.Clear();
        tree.root.Serialize(writer);
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
    state.counters["nodes"] = static_cast<double>(CountNodes(Unpacked().get()));
    state.counters["bytes"] = static_cast<double>(writer.Size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(writer.Size()));
}
BENCHMARK(BM_TreeWrite);

// msgpack-cxx packing the same values from its own object tree.
void BM_CxxPack(benchmark::State& state) {
    const msgpack::object_handle handle = Unpacked();
    msgpack::sbuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        msgpack::pack(buffer, handle.get());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_CxxPack);

// Times one read of the file into a new tree per iteration; `readsBefore` untimed reads fill it first.
void ReadIntoNewTrees(benchmark::State& state, int readsBefore) {
    const std::vector<uint8_t>& document = Document();
    std::unique_ptr<LateGameTree> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.reset();
        tree = std::make_unique<LateGameTree>();
        for (int i = 0; i < readsBefore; ++i) {
            ReadSaveTree(tree->root, document);
        }
        state.ResumeTiming();
        ReadSaveTree(tree->root, document);
        benchmark::DoNotOptimize(tree->main->inventory->items->values.length);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}

// A boot's read: the tree exists (built by the constructors), the file fills it, creating every list and
// dictionary entry and skipping the newer game's data.
void BM_TreeRead(benchmark::State& state) {
    ReadIntoNewTrees(state, 0);
}
BENCHMARK(BM_TreeRead);

// The same bytes once more into a tree that holds them already: dictionary entries are replaced by fresh
// ones, list elements appended after the first read's.
void BM_TreeReread(benchmark::State& state) {
    ReadIntoNewTrees(state, 1);
}
BENCHMARK(BM_TreeReread);

// The same bytes into a tree that knows nothing under "main": parsing and skipping alone.
void BM_TreeReadSkippingAll(benchmark::State& state) {
    const std::vector<uint8_t>& document = Document();
    GameData root;
    DataModel* main = nullptr;
    root.Create(main, "main");
    for (auto _ : state) {
        ReadSaveTree(root, document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_TreeReadSkippingAll);

// Every text of the tree asked for, as a game that shows them all would: the ids too long for a
// string's own buffer become strings here instead of during the read.
size_t LookAtTexts(const LateGameTree& tree) {
    size_t characters = 0;
    const auto& items = tree.main->inventory->items->values;
    for (int32_t i = 0; i < items.length; ++i) {
        characters += items.data[i]->id->Value()->size();
    }
    for (auto [key, business] : tree.main->businesses->values()) {
        characters += business.key->Value()->size() + business.companionId->Value().value_or("").size();
    }
    return characters;
}

// The boot's read and msgpack-cxx's unpack of the same bytes in turns, so that both meet the same load
// of the machine: `x_unpack` is how many times as fast as the unpack the read is. The time shown is the
// read's (with `thenTexts`, the read's and that of asking for every text after it).
void ReadAgainstUnpack(benchmark::State& state, bool thenTexts) {
    using Clock = std::chrono::steady_clock;
    const std::vector<uint8_t>& document = Document();
    Clock::duration read{};
    Clock::duration unpack{};
    std::unique_ptr<LateGameTree> tree;
    for (auto _ : state) {
        // The last tree goes before the new one is built, so what freeing it costs the heap falls on the
        // read, not on the unpack.
        tree.reset();
        tree = std::make_unique<LateGameTree>();
        const Clock::time_point start = Clock::now();
        ReadSaveTree(tree->root, document);
        if (thenTexts) {
            benchmark::DoNotOptimize(LookAtTexts(*tree));
        }
        const Clock::time_point readDone = Clock::now();
        {
            msgpack::object_handle handle =
                msgpack::unpack(reinterpret_cast<const char*>(document.data()), document.size());
            benchmark::DoNotOptimize(handle.get().via.map.size);
        }
        const Clock::time_point unpackDone = Clock::now();
        read += readDone - start;
        unpack += unpackDone - readDone;
        state.SetIterationTime(std::chrono::duration<double>(readDone - start).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["read_us"] = std::chrono::duration<double, std::micro>(read).count() / iterations;
    state.counters["unpack_us"] = std::chrono::duration<double, std::micro>(unpack).count() / iterations;
    state.counters["x_unpack"] = static_cast<double>(unpack.count()) / static_cast<double>(read.count());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}

void BM_TreeReadAgainstUnpack(benchmark::State& state) {
    ReadAgainstUnpack(state, false);
}
BENCHMARK(BM_TreeReadAgainstUnpack)->UseManualTime();

void BM_TreeReadThenTextsAgainstUnpack(benchmark::State& state) {
    ReadAgainstUnpack(state, true);
}
BENCHMARK(BM_TreeReadThenTextsAgainstUnpack)->UseManualTime();

void BM_CxxUnpack(benchmark::State& state) {
    const std::vector<uint8_t>& document = Document();
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(document.data()), document.size());
        benchmark::DoNotOptimize(handle.get().via.map.size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_CxxUnpack);

}  // namespace
