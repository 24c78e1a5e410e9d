// Navigation on the city of the game's own assets.
// CityLocationBuild: the whole city built from its placements, its navigation mesh included.
// CityNavMeshBuild: the mesh alone, from ground and solids of the city's size (four districts over
// 190 by 190 units, 24 buildings).
// CrowdStep100: one step of 100 agents of one crowd, each walking to a target and given the next one
// when it arrives (half by a worked-out path, half by a destination); with the allocations per step and the
// step's share of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Features/Location/LocationView.h"
#include "Support/AllocationCounter.h"

using namespace Orvane;

namespace {

constexpr float Step = 1.0f / 60.0f;

void BuildTheCity() {
    Features::Location::BuildCity(*Engine::GameObject::Create("City"));
}

void CityLocationBuild(benchmark::State& state) {
    Engine::AssetDatabase::InitShipped();
    for (auto _ : state) {
        BuildTheCity();
        state.PauseTiming();
        Engine::SceneLoop::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(CityLocationBuild)->Unit(benchmark::kMillisecond);

void CityNavMeshBuild(benchmark::State& state) {
    Engine::NavMeshSources sources;
    sources.walkable = {{{0, 0, 0}, {80, 0, 80}},
                        {{95, 0, 0}, {110, 0, 80}},
                        {{0, 0, 95}, {80, 0, 110}},
                        {{95, 0, 95}, {110, 0, 110}}};
    for (int i = 0; i < 24; ++i)
        sources.obstacles.push_back(
            {{-30.0f + static_cast<float>(i % 6) * 30.0f, 0.0f, -25.0f + static_cast<float>(i / 6) * 40.0f},
             {4.0f, 3.0f, 4.0f}});
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::NavMesh::Build(sources));
    Engine::NavMesh::RemoveAllNavMeshData();
}
BENCHMARK(CityNavMeshBuild)->Unit(benchmark::kMillisecond);

// A fixed sequence of points on the city's ground, the same on every run.
class Points {
public:
    Engine::Vector3 Next() { return {-35.0f + Unit() * 180.0f, 0.0f, -35.0f + Unit() * 180.0f}; }

private:
    float Unit() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }
    uint64_t state_ = 1;
};

void CrowdStep100(benchmark::State& state) {
    Engine::AssetDatabase::InitShipped();
    BuildTheCity();
    Points points;
    std::vector<Engine::NavMeshAgent*> agents;
    while (agents.size() < 100) {
        Engine::GameObject* object = Engine::GameObject::Create("Walker");
        auto* agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->stoppingDistance = 1.0f;
        agent->avoidancePriority = static_cast<int32_t>(agents.size() % 99) + 1;
        if (agent->Warp(points.Next()))
            agents.push_back(agent);
        else
            Engine::DestroyImmediate(object);
    }
    // The targets are worked out ahead, so that the step measures what a frame pays.
    std::array<Engine::Vector3, 512> targets;
    for (Engine::Vector3& target : targets)
        target = points.Next();
    size_t next = 0;
    // Half of them work their paths out and hand them over, as the AI does; the others ask for a
    // destination.
    std::vector<Engine::NavMeshPath> paths(agents.size());
    const auto steer = [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            Engine::NavMeshAgent& agent = *agents[i];
            if (agent.pathPending() ||
                (agent.hasPath() && agent.remainingDistance() > agent.stoppingDistance))
                continue;
            const Engine::Vector3& target = targets[next++ % targets.size()];
            if (i % 2 == 0 && agent.CalculatePath(target, paths[i]))
                agent.SetPath(paths[i]);
            else
                agent.SetDestination(target);
        }
    };
    // Into the steady state: every agent under way.
    for (int i = 0; i < 120; ++i) {
        steer();
        Engine::NavMesh::UpdateAgents(Step);
    }
    int64_t frames = 0;
    double seconds = 0.0;
    Tests::AllocationScope allocations;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        steer();
        Engine::NavMesh::UpdateAgents(Step);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["allocations per frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["% of a 60 fps frame"] = seconds / frames * 60.0 * 100.0;
    Engine::SceneLoop::Shutdown();
    Engine::NavMesh::RemoveAllNavMeshData();
}
BENCHMARK(CrowdStep100)->Unit(benchmark::kMicrosecond);

}  // namespace
