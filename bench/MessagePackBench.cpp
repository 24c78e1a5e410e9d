// Writing and reading a save-sized document with our MessagePack codec, side by side with msgpack-cxx's
// packer and its object-tree unpack on the same values.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"

namespace {

using Orvane::Engine::MessagePack::Reader;
using Orvane::Engine::MessagePack::Type;
using Orvane::Engine::MessagePack::Writer;

// Numbers run from 0, so Names("slot_", 12) gives slot_0 up to slot_11.
std::vector<std::string> Names(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(prefix) + std::to_string(i));
    }
    return names;
}

// These lists are built once, before main runs, so making the strings is never part of a timed
// loop. The district section of EmitSave indexes the first ten entries of kBusinesses and kSpawns,
// so neither list may drop below ten.
const std::vector<std::string> kResources = Names("resource_", 30);
const std::vector<std::string> kBusinesses = Names("business_", 100);
const std::vector<std::string> kSpawns = Names("spawner_", 80);
const std::vector<std::string> kQuests = Names("quest_", 150);
const std::vector<std::string> kSlots = Names("slot_", 12);
const std::vector<std::string> kLocations = Names("district_", 5);

// Emits a late-game save's shape (records in dictionaries, lists of records, a nested player record)
// through any encoder with the writer's operations, so both codecs encode the same values.
template <typename Out>
void EmitSave(Out& out) {
    // MessagePack headers state their count before the contents, so every Map(n) here must be
    // followed by exactly n key and value pairs. Adding or removing a field means changing the
    // count above it, or a reader takes the following values for the wrong entries.
    out.Map(1);
    out.Str("main");
    out.Map(6);

    out.Str("ResourceDataModel");
    out.Map(kResources.size());
    for (size_t i = 0; i < kResources.size(); ++i) {
        out.Str(kResources[i]);
        out.Map(5);
        // The comma operator runs left to right, so the key is always written before its value.
        out.Str("key"), out.Nil();
        out.Str("value"), out.Double(1234.5 * static_cast<double>(i) + 0.25);
        out.Str("total_amount"), out.Double(98765.125 * static_cast<double>(i + 1));
        out.Str("discovered"), out.Bool(true);
        out.Str("gps"), out.Double(3.75 * static_cast<double>(i));
    }

    out.Str("businesses");
    out.Map(kBusinesses.size());
    for (size_t i = 0; i < kBusinesses.size(); ++i) {
        out.Str(kBusinesses[i]);
        out.Map(10);
        out.Str("key"), out.Str(kBusinesses[i]);
        out.Str("automated"), out.Bool(i % 2 == 0);
        out.Str("equipped"), out.Bool(i % 3 == 0);
        // The comma binds more loosely than the conditional, so the key is written in both cases
        // and only the value is chosen. Businesses 0, 3, 6 and so on get a string and the others
        // nil, which gives the nullable read in Walk both kinds.
        out.Str("companion"), i % 3 == 0 ? out.Str("companion_boss") : out.Nil();
        out.Str("opened"), out.Bool(true);
        // The remainder keeps levels below 300 while mixing small and larger integers, which
        // MessagePack stores in different widths: i = 42 gives 294, and i = 43 gives 301 % 300 =
        // 1.
        out.Str("level"), out.Int(static_cast<int64_t>(i * 7 % 300));
        out.Str("lastProduction"), out.Int(1'767'225'600 + static_cast<int64_t>(i) * 37);
        out.Str("canCollect"), out.Bool(false);
        out.Str("inUse"), out.Bool(true);
        out.Str("remainingTime"), out.Int(static_cast<int64_t>(i * 13 % 4000));
    }

    out.Str("SpawnDataModel");
    out.Map(kSpawns.size());
    for (size_t i = 0; i < kSpawns.size(); ++i) {
        out.Str(kSpawns[i]);
        out.Map(3);
        out.Str("amount"), out.Int(static_cast<int64_t>(i % 6));
        out.Str("lastSpawn"), out.Int(1'767'225'600 + static_cast<int64_t>(i) * 91);
        out.Str("killCount"), out.Int(static_cast<int64_t>(i * 3 % 40));
    }

    out.Str("quests");
    out.Map(kQuests.size());
    for (size_t i = 0; i < kQuests.size(); ++i) {
        out.Str(kQuests[i]);
        out.Map(3);
        out.Str("progress"), out.Int(static_cast<int64_t>(i * 11 % 500));
        out.Str("done"), out.Bool(i % 4 == 0);
        out.Str("claimed"), out.Bool(i % 8 == 0);
    }

    out.Str("PlayerDataModel");
    out.Map(6);
    out.Str("level"), out.Int(87);
    out.Str("health"), out.Double(1520.0);
    out.Str("lastPosition");
    out.Map(3);
    // The position is written in single precision, with a four-byte payload, where the resource
    // amounts above take eight.
    out.Str("x"), out.Float(12.5f);
    out.Str("y"), out.Float(0.0f);
    out.Str("z"), out.Float(-340.25f);
    out.Str("skinsData");
    // This is the only array in the document, so it alone exercises the array branch of Walk.
    out.Array(20);
    for (int i = 0; i < 20; ++i) {
        out.Map(2);
        out.Str("level"), out.Int(i);
        out.Str("equipped"), out.Bool(i == 4);
    }
    out.Str("itemSlots");
    out.Map(kSlots.size());
    for (size_t i = 0; i < kSlots.size(); ++i) {
        out.Str(kSlots[i]);
        out.Map(4);
        out.Str("equipped"), out.Bool(true);
        out.Str("itemId"), out.Str("weapon_shotgun_gold");
        out.Str("unlocked"), out.Bool(true);
        out.Str("needToPresent"), out.Bool(false);
    }
    out.Str("playTime"), out.Float(512345.5f);

    out.Str("LocationDataModels");
    out.Map(kLocations.size());
    for (size_t l = 0; l < kLocations.size(); ++l) {
        out.Str(kLocations[l]);
        out.Map(3);
        out.Str("businesses");
        out.Map(10);
        for (size_t i = 0; i < 10; ++i) {
            out.Str(kBusinesses[i]);
            out.Map(1);
            // Adding the district index makes the levels differ between districts: they run from 0
            // to 9 in the first and from 4 to 13 in the fifth.
            out.Str("level"), out.Int(static_cast<int64_t>(i + l));
        }
        out.Str("spawns");
        out.Map(10);
        for (size_t i = 0; i < 10; ++i) {
            out.Str(kSpawns[i]);
            out.Map(3);
            out.Str("amount"), out.Int(2);
            out.Str("lastSpawn"), out.Int(1'767'225'600);
            out.Str("killCount"), out.Int(static_cast<int64_t>(i));
        }
        // A value this large does not fit in 32 bits, so it makes both codecs handle a full 64-bit
        // integer.
        out.Str("last_startup_date"), out.Int(639'000'000'000'000'000 + static_cast<int64_t>(l));
    }
}

// Passes each operation to our writer and counts it. Headers and map keys count as values too, so
// one string field adds two. The writer is held by reference and must outlive the encoder.
struct OurEncoder {
    Writer& writer;
    int64_t values = 0;
    void Map(size_t n) { writer.WriteMapHeader(n), ++values; }
    void Array(size_t n) { writer.WriteArrayHeader(n), ++values; }
    void Str(std::string_view s) { writer.WriteString(s), ++values; }
    void Nil() { writer.WriteNil(), ++values; }
    void Bool(bool b) { writer.WriteBool(b), ++values; }
    void Int(int64_t v) { writer.WriteInt(v), ++values; }
    void Float(float v) { writer.WriteFloat(v), ++values; }
    void Double(double v) { writer.WriteDouble(v), ++values; }
};

// Offers the same operations over msgpack-cxx, which is all EmitSave asks of its parameter. Sizes
// are narrowed to 32 bits because the format's longest headers hold no more.
struct CxxEncoder {
    msgpack::packer<msgpack::sbuffer>& packer;
    void Map(size_t n) { packer.pack_map(static_cast<uint32_t>(n)); }
    void Array(size_t n) { packer.pack_array(static_cast<uint32_t>(n)); }
    void Str(std::string_view s) {
        // msgpack-cxx writes a string in two steps, the length header and then the raw bytes; both
        // must be given the same size or the stream goes out of step.
        packer.pack_str(static_cast<uint32_t>(s.size()));
        packer.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
    }
    void Nil() { packer.pack_nil(); }
    void Bool(bool b) { b ? packer.pack_true() : packer.pack_false(); }
    void Int(int64_t v) { packer.pack_int64(v); }
    void Float(float v) { packer.pack_float(v); }
    void Double(double v) { packer.pack_double(v); }
};

// Encodes one document for the read benchmarks, so our reader and msgpack-cxx parse identical
// bytes. The result is a copy, because the writer ends with this function.
std::vector<uint8_t> OurDocument() {
    Writer writer;
    OurEncoder out{writer};
    EmitSave(out);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

// Typed reads as the save tree does them; the sum keeps the reads from being optimised away.
double Walk(Reader& reader) {
    double sum = 0;
    switch (reader.PeekType()) {
        case Type::Map:
            // The header is read once, when the loop starts, and n then counts the remaining
            // pairs, so an empty map reads nothing more. Each key must be a string; its value may
            // be of any type and is walked recursively.
            for (uint32_t n = reader.ReadMapHeader(); n > 0; --n) {
                sum += static_cast<double>(reader.ReadString().size());
                sum += Walk(reader);
            }
            break;
        case Type::Array:
            for (uint32_t n = reader.ReadArrayHeader(); n > 0; --n) {
                sum += Walk(reader);
            }
            break;
        case Type::Nil:
        case Type::String:
            // Nil and strings share one read: nil becomes an empty string and adds 0 to the sum.
            sum += static_cast<double>(reader.ReadNullableString().value_or("").size());
            break;
        case Type::Bool:
            sum += reader.ReadBool() ? 1 : 0;
            break;
        case Type::Integer:
            // The largest integers lose their low digits as doubles, which does no harm because
            // the sum is not used as a result.
            sum += static_cast<double>(reader.ReadInt64());
            break;
        case Type::Float:
            sum += reader.ReadDouble();
            break;
        default:
            // A value of any other type still has to be consumed, or the next read would start on
            // it instead of on its neighbour.
            reader.Skip();
            break;
    }
    return sum;
}

// One writer serves all iterations and is cleared before each, so its size after the loop is that
// of a single document, as the byte counters need.
void BM_OurWrite(benchmark::State& state) {
    Writer writer;
    int64_t values = 0;
    for (auto _ : state) {
        writer.Clear();
        OurEncoder out{writer};
        EmitSave(out);
        // The encoder is new in each pass and counts from zero, so this is the count for one
        // document, not a running total.
        values = out.values;
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
    state.counters["values"] = static_cast<double>(values);
    state.counters["bytes"] = static_cast<double>(writer.Size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(writer.Size()));
}
BENCHMARK(BM_OurWrite);

// Clearing an sbuffer keeps its memory, so after the first pass has grown the buffer, the later
// ones measure packing rather than allocation.
void BM_CxxPack(benchmark::State& state) {
    msgpack::sbuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        msgpack::packer<msgpack::sbuffer> packer(&buffer);
        CxxEncoder out{packer};
        EmitSave(out);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_CxxPack);

void BM_OurReadTyped(benchmark::State& state) {
    // Encoding happens before the loop and is not timed.
    const std::vector<uint8_t> document = OurDocument();
    for (auto _ : state) {
        // Reading moves the reader forward, so each pass needs a new one to start again at the
        // first byte.
        Reader reader(document);
        benchmark::DoNotOptimize(Walk(reader));
        reader.ExpectEnd();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_OurReadTyped);

// A record read that meets mostly unknown keys: every repository node skipped whole.
void BM_OurReadSkipping(benchmark::State& state) {
    const std::vector<uint8_t> document = OurDocument();
    for (auto _ : state) {
        Reader reader(document);
        // These two reads step through the outer map's header and its single key, "main", and
        // leave the reader at the map of six sections.
        reader.ReadMapHeader();
        reader.ReadString();
        for (uint32_t n = reader.ReadMapHeader(); n > 0; --n) {
            benchmark::DoNotOptimize(reader.ReadString());
            // Only the six section names are read as strings; Skip must pass over each whole
            // value, however deeply nested, for the next ReadString to land on a key.
            reader.Skip();
        }
        reader.ExpectEnd();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_OurReadSkipping);

// The handle owns the unpacked object tree and is destroyed at the end of each pass, so the time
// includes freeing the tree as well as building it.
void BM_CxxUnpack(benchmark::State& state) {
    const std::vector<uint8_t> document = OurDocument();
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(document.data()), document.size());
        // Reading the map member of the union is valid because the document's root is a map.
        benchmark::DoNotOptimize(handle.get().via.map.size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_CxxUnpack);

}  // namespace
