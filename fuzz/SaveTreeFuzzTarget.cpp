/*
 * Checks that reading and writing a save tree agree, by a round trip. FuzzReadSaveTree reads the
 * input into one FuzzTree, writes it out, reads that output into a second, fresh tree and writes
 * again; the two outputs must match byte for byte. The record types give the tree nested lists,
 * dictionaries and plain values to fill. Only a ReadError on the first read counts as an ordinary
 * rejection of the input.
 */
#include "fuzz/SaveTreeFuzzTarget.h"

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Core/GameData/ResourceDataModel.h"
#include "Core/SaveTree/SaveTree.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Engine/MessagePack/ReadError.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Fuzz {

namespace {

using namespace Orvane::Core;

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
    DataVar<int64_t>* obtained = nullptr;
    ListDataModel<StatRecord>* stats = nullptr;
    ItemRecord() {
        Create(id, "id");
        Create(level, "level");
        Create(equipped, "equipped");
        Create(obtained, "obtained");
        Create(stats, "stats");
    }
};

struct LocationRecord final : DataModel {
    DicDataModel<BusinessUpgrade>* businesses = nullptr;
    DicDataModel<SpawnDataModel>* spawns = nullptr;
    DataVar<int64_t>* lastStartupDate = nullptr;
    LocationRecord() {
        Create(businesses, "businesses");
        Create(spawns, "spawns");
        Create(lastStartupDate, "last_startup_date");
    }
};

// LocationRecord is used both as a dictionary's value and as a direct child, so the same shape is
// read along two paths.
struct MainRecord final : DataModel {
    DicDataModel<ResourceDataModel>* resources = nullptr;
    DicDataModel<BusinessDataModel>* businesses = nullptr;
    ListDataModel<ItemRecord>* items = nullptr;
    DicDataModel<LocationRecord>* locations = nullptr;
    LocationRecord* current = nullptr;
    DataVar<double>* health = nullptr;
    MainRecord() {
        Create(resources, "ResourceDataModel");
        Create(businesses, "businesses");
        Create(items, "items");
        Create(locations, "LocationDataModels");
        Create(current, "CurrentLocationDataModel");
        Create(health, "health");
    }
};

struct FuzzTree {
    GameData root;
    MainRecord* main = nullptr;
    FuzzTree() { root.Create(main, "main"); }
};

// The bytes are copied out because the writer they come from ends with this function.
std::vector<uint8_t> WriteTree(const FuzzTree& tree) {
    Engine::MessagePack::Writer writer;
    tree.root.Serialize(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

}  // namespace

int FuzzReadSaveTree(const uint8_t* data, size_t size) {
    FuzzTree tree;
    try {
        ReadSaveTree(tree.root, std::span<const uint8_t>(data, size));
    } catch (const Engine::MessagePack::ReadError&) {
        return 0;
    }
    // The input itself cannot be the reference: MessagePack can hold the number 5 as the single
    // byte 05 or as cc 05, so equal values need not mean equal bytes.
    const std::vector<uint8_t> written = WriteTree(tree);
    FuzzTree again;
    try {
        ReadSaveTree(again.root, written);
    } catch (const Engine::MessagePack::ReadError&) {
        std::abort();  // the tree wrote a file it cannot read
    }
    // Comparing bytes instead of values keeps a NaN from counting as a change, since NaN is
    // unequal even to itself.
    if (WriteTree(again) != written) {
        std::abort();  // a value changed on its way through the file
    }
    return 0;
}

}  // namespace Orvane::Fuzz
