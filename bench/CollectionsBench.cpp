// Side-by-side timings of the core collections against the standard and absl containers. Names read
// BM_<operation>/<container>/<entries>; keys are random 32-bit values, like the string hashes that key
// the bins.
#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Core/Utils/IntHashMap.h"
#include "Core/Utils/List.h"

namespace {

using namespace Orvane::Core;

// Two disjoint sets of n distinct keys: `present` fills the map, `absent` misses it (and replaces
// `present` in the churn runs).
struct Keys {
    std::vector<int32_t> present, absent;
};

// Seeding from n makes the keys depend on the size alone, so all containers timed at one size get
// the same keys in the same order.
Keys MakeKeys(int32_t n) {
    std::mt19937 random(static_cast<uint32_t>(n) * 2654435761u);
    std::unordered_set<int32_t> seen;
    Keys keys;
    while (static_cast<int32_t>(keys.present.size()) < n || static_cast<int32_t>(keys.absent.size()) < n) {
        const int32_t key = static_cast<int32_t>(random());
        // One `seen` set covers both vectors, so a repeated draw is dropped and a key can never be
        // in `present` and `absent` at once.
        if (!seen.insert(key).second)
            continue;
        // `present` fills up first and `absent` takes the rest: for n = 64 the first 64 distinct
        // draws go to `present`, the next 64 to `absent`, and the loop ends.
        auto& target = static_cast<int32_t>(keys.present.size()) < n ? keys.present : keys.absent;
        target.push_back(key);
    }
    return keys;
}

// Wraps the map's free functions in the member names that StdLikeMap also has, so one benchmark
// template compiles against either.
struct OurMap {
    IntHashMap<int32_t> map{0};
    void Insert(int32_t key, int32_t value) {
        int32_t slot;
        Add(map, key, value, slot);
    }
    void Erase(int32_t key) {
        int32_t value;
        Remove(map, key, value);
    }
    bool Lookup(int32_t key, int32_t& value) const { return TryGetValue(map, key, value); }
    // The enumerator yields indices, which GetValueByIndex turns into values. The sum is 64-bit
    // for headroom: at 65536 entries the values 0 to 65535 already add up to 2147450880, just
    // under the int32_t limit.
    int64_t Walk() const {
        int64_t sum = 0;
        for (auto e = map.GetEnumerator(); e.MoveNext();)
            sum += GetValueByIndex(map, e.Current());
        return sum;
    }
};

// Works for containers with emplace, erase, find and iteration over pairs.
template <class Map>
struct StdLikeMap {
    Map map;
    // emplace keeps the old value when the key exists; the benchmarks only insert keys that the
    // map does not hold at that moment.
    void Insert(int32_t key, int32_t value) { map.emplace(key, value); }
    void Erase(int32_t key) { map.erase(key); }
    // On a miss `value` is left as the caller set it.
    bool Lookup(int32_t key, int32_t& value) const {
        const auto it = map.find(key);
        if (it == map.end())
            return false;
        value = it->second;
        return true;
    }
    int64_t Walk() const {
        int64_t sum = 0;
        for (const auto& [key, value] : map)
            sum += value;
        return sum;
    }
};

using UnorderedMap = StdLikeMap<std::unordered_map<int32_t, int32_t>>;
using FlatHashMap = StdLikeMap<absl::flat_hash_map<int32_t, int32_t>>;

// Stores each key's position as its value, so a map of n entries holds the values 0 to n - 1.
template <class Map>
void Fill(Map& map, const std::vector<int32_t>& keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        map.Insert(keys[i], static_cast<int32_t>(i));
}

// Lookups in a shuffled order so the hits do not walk the tables sequentially.
template <class Map, bool Hit>
void BM_Lookup(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    const Keys keys = MakeKeys(n);
    Map map;
    Fill(map, keys.present);
    std::vector<int32_t> probes = Hit ? keys.present : keys.absent;
    // The fixed seed gives every container the same probe order at a given size.
    std::shuffle(probes.begin(), probes.end(), std::mt19937(1));
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        int32_t value = 0;
        // Adding up the values found, and handing the sum to DoNotOptimize after the loop, keeps
        // the compiler from dropping the lookups. In the miss runs the sum stays 0.
        found += map.Lookup(probes[i], value) ? value : 0;
        // Wrapping by comparison keeps a division out of the timed loop.
        if (++i == probes.size())
            i = 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}

// One erase and one insertion per iteration at a steady size.
template <class Map>
void BM_Churn(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    Keys keys = MakeKeys(n);
    Map map;
    Fill(map, keys.present);
    int32_t i = 0;
    for (auto _ : state) {
        // Erasing first means the map holds n - 1 entries between the two calls and n again after
        // them, so it never exceeds its filled size.
        map.Erase(keys.present[i]);
        map.Insert(keys.absent[i], i);
        if (++i == n) {
            i = 0;
            // After a full pass the map holds exactly the `absent` keys. Swapping the roles lets
            // the next pass again erase keys that are there and insert keys that are not: with n =
            // 64, iteration 64 erases the key that iteration 0 inserted. Swapping vectors
            // exchanges their buffers without copying keys.
            std::swap(keys.present, keys.absent);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Map>
void BM_Walk(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    Map map;
    Fill(map, MakeKeys(n).present);
    for (auto _ : state)
        benchmark::DoNotOptimize(map.Walk());
    // Counts entries rather than walks, so the rate compares across sizes.
    state.SetItemsProcessed(state.iterations() * n);
}

// The list against std::vector: filling from empty (growth included) and after a clear, walking by
// index, removing.
struct OurList {
    List<int32_t> list;
    void Push(int32_t v) { Add(list, v); }
    void Reset() { Clear(list); }
    int32_t Size() const { return list.length; }
    // Reads the array directly with no bounds check, as the vector's operator[] does below.
    int32_t At(int32_t i) const { return list.data[i]; }
    void RemoveSwapAt(int32_t i) {
        List<int32_t>::ResultSwap swap;
        RemoveAtSwap(list, i, swap);
    }
    void RemoveOrderedAt(int32_t i) { RemoveAt(list, i); }
};

struct StdVector {
    std::vector<int32_t> list;
    void Push(int32_t v) { list.push_back(v); }
    void Reset() { list.clear(); }
    int32_t Size() const { return static_cast<int32_t>(list.size()); }
    int32_t At(int32_t i) const { return list[i]; }
    // Overwrites the element with the last one and shortens the vector, so nothing shifts but the
    // order changes: removing index 1 from 1, 2, 3, 4 leaves 1, 4, 3. The vector must not be
    // empty.
    void RemoveSwapAt(int32_t i) {
        list[i] = list.back();
        list.pop_back();
    }
    void RemoveOrderedAt(int32_t i) { list.erase(list.begin() + i); }
};

// Fills n elements into a fresh list (growth included) or, the game's usual pattern, into one that
// was cleared and so keeps its grown array (as pooled lists do).
template <class L, bool AfterClear>
void BM_Add(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    const auto fill = [n](L& list) {
        for (int32_t i = 0; i < n; ++i)
            list.Push(i);
        // Reading the last element makes the filled list observable to the optimizer; it needs n
        // of at least 1.
        benchmark::DoNotOptimize(list.At(n - 1));
    };
    // Lives across iterations, so only the early fills have to grow it.
    L reused;
    for (auto _ : state) {
        if constexpr (AfterClear) {
            reused.Reset();
            fill(reused);
        } else {
            // Built and destroyed inside the loop, so freeing its array is timed along with the
            // growth.
            L fresh;
            fill(fresh);
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <class L>
void BM_IndexWalk(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    L list;
    for (int32_t i = 0; i < n; ++i)
        list.Push(i);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 0; i < list.Size(); ++i)
            sum += list.At(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Fills n elements untimed, then empties the list one removal at a time: by swap removal at
// pseudo-random positions, or order-keeping from the middle (each removal shifts half the list).
template <class L, bool Ordered>
void BM_Remove(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    // Each iteration leaves the list empty, so the next refill again ends at exactly n elements.
    L list;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < n; ++i)
            list.Push(i);
        state.ResumeTiming();
        // Restarting from the same number repeats the same removal positions in every iteration
        // and for both containers.
        uint32_t r = 12345;
        while (list.Size() > 0) {
            if constexpr (Ordered) {
                list.RemoveOrderedAt(list.Size() / 2);
            } else {
                r = r * 1664525u + 1013904223u;
                // The loop condition keeps the size above zero, so the remainder is defined and
                // falls within 0 to Size() - 1.
                list.RemoveSwapAt(static_cast<int32_t>(r % static_cast<uint32_t>(list.Size())));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The library appends each size to the name, giving for example BM_Lookup_Hit/IntHashMap/64.
template <class Fn>
void Register(const std::string& name, Fn fn, std::initializer_list<int64_t> sizes) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), fn);
    for (int64_t n : sizes)
        b->Arg(n);
}

// The initializer runs the lambda during static initialization, which registers the benchmarks
// before main runs them.
const bool registered = [] {
    const std::initializer_list<int64_t> sizes{64, 1024, 65536};
    Register("BM_Lookup_Hit/IntHashMap", BM_Lookup<OurMap, true>, sizes);
    Register("BM_Lookup_Hit/unordered_map", BM_Lookup<UnorderedMap, true>, sizes);
    Register("BM_Lookup_Hit/flat_hash_map", BM_Lookup<FlatHashMap, true>, sizes);
    Register("BM_Lookup_Miss/IntHashMap", BM_Lookup<OurMap, false>, sizes);
    Register("BM_Lookup_Miss/unordered_map", BM_Lookup<UnorderedMap, false>, sizes);
    Register("BM_Lookup_Miss/flat_hash_map", BM_Lookup<FlatHashMap, false>, sizes);
    Register("BM_Churn/IntHashMap", BM_Churn<OurMap>, sizes);
    Register("BM_Churn/unordered_map", BM_Churn<UnorderedMap>, sizes);
    Register("BM_Churn/flat_hash_map", BM_Churn<FlatHashMap>, sizes);
    Register("BM_Walk/IntHashMap", BM_Walk<OurMap>, sizes);
    Register("BM_Walk/unordered_map", BM_Walk<UnorderedMap>, sizes);
    Register("BM_Walk/flat_hash_map", BM_Walk<FlatHashMap>, sizes);
    Register("BM_Add/List", BM_Add<OurList, false>, sizes);
    Register("BM_Add/vector", BM_Add<StdVector, false>, sizes);
    Register("BM_AddAfterClear/List", BM_Add<OurList, true>, sizes);
    Register("BM_AddAfterClear/vector", BM_Add<StdVector, true>, sizes);
    Register("BM_IndexWalk/List", BM_IndexWalk<OurList>, sizes);
    Register("BM_IndexWalk/vector", BM_IndexWalk<StdVector>, sizes);
    Register("BM_RemoveSwap/List", BM_Remove<OurList, false>, sizes);
    Register("BM_RemoveSwap/vector", BM_Remove<StdVector, false>, sizes);
    // Emptying n elements from the middle shifts about n * n / 4 of them: some 262144 for 1024,
    // but over a billion for 65536, hence the shorter size list.
    Register("BM_RemoveOrdered/List", BM_Remove<OurList, true>, {64, 1024});
    Register("BM_RemoveOrdered/vector", BM_Remove<StdVector, true>, {64, 1024});
    return true;
}();

}  // namespace
