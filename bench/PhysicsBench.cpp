// The collision world under a battle's load: 200 units with capsule colliders walking among 60 walls, and
// each frame the move, the sync, one sphere overlap and one raycast per unit. Counters: the allocations per
// frame, those of operator new and those of the physics library's own allocator (it calls malloc).
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Support/AllocationCounter.h"

using namespace Orvane::Engine;

namespace {

int64_t g_libraryAllocations = 0;

void* CountedAlloc(size_t size) {
    ++g_libraryAllocations;
    return std::malloc(size);
}
void CountedFree(void* memory) {
    std::free(memory);
}

// Before any world exists: what the library allocates must go back through the same pair.
const bool g_counting = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

constexpr int kUnits = 200;
constexpr int kUnitLayer = 8;

void CrowdFrame(benchmark::State& state) {
    benchmark::DoNotOptimize(g_counting);
    // Walls on a grid over a 100 m square; units on a ring of circles among them.
    for (int i = 0; i < 60; ++i) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetPosition(
            {static_cast<float>(i % 8) * 12.0f - 42.0f, 1.5f, static_cast<float>(i / 8) * 12.0f - 42.0f});
        wall->AddComponent<BoxCollider>()->size = {6.0f, 3.0f, 1.0f};
    }
    std::vector<Transform*> units;
    for (int i = 0; i < kUnits; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        unit->SetLayer(kUnitLayer);
        unit->AddComponent<CapsuleCollider>()->center = {0.0f, 1.0f, 0.0f};
        units.push_back(&unit->transform());
    }
    const LayerMask hitMask = LayerMask::Of({0, kUnitLayer});
    const LayerMask unitMask = LayerMask::Of({kUnitLayer});
    std::array<Collider*, Physics::QueryBufferSize> near{};
    float t = 0.0f;
    int64_t found = 0;
    const auto frame = [&] {
        t += 1.0f / 60.0f;
        for (int i = 0; i < kUnits; ++i) {
            const float a = t * 0.5f + static_cast<float>(i) * 0.37f;
            const float r = 8.0f + static_cast<float>(i % 5) * 7.0f;
            units[static_cast<size_t>(i)]->SetPosition({r * std::cos(a), 0.0f, r * std::sin(a)});
        }
        Physics::SyncTransforms();
        for (int i = 0; i < kUnits; ++i) {
            const Vector3 at = units[static_cast<size_t>(i)]->position() + Vector3(0.0f, 1.0f, 0.0f);
            found += Physics::OverlapSphere(at, 4.0f, unitMask, near);
            RaycastHit hit;
            const float a = static_cast<float>(i) * 0.7f;
            found += Physics::Raycast(at, {std::cos(a), 0.0f, std::sin(a)}, hit, 30.0f, hitMask) ? 1 : 0;
        }
    };
    for (int warm = 0; warm < 10; ++warm)
        frame();
    int64_t frames = 0;
    int64_t newCalls = 0;
    const int64_t libraryBefore = g_libraryAllocations;
    for (auto _ : state) {
        Orvane::Tests::AllocationScope allocations;
        frame();
        newCalls += allocations.Count();
        ++frames;
    }
    benchmark::DoNotOptimize(found);
    state.counters["new_per_frame"] = static_cast<double>(newCalls) / static_cast<double>(frames);
    state.counters["library_allocs_per_frame"] =
        static_cast<double>(g_libraryAllocations - libraryBefore) / static_cast<double>(frames);
    state.counters["results_per_frame"] = static_cast<double>(found) / static_cast<double>(frames + 10);
    SceneLoop::Shutdown();
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
