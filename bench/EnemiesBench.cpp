// The street enemies' cost in the booted city: 100 enemies out of the city's spawners around the player,
// run for 60 s of game time (3600 frames at 60 fps). EnemiesFrame times whole frames of the game with
// them; EnemyAiStep times the enemies' own per-frame work alone (every brain's sensors, scoring and
// actions with their steering, the culling and the guard check) once per frame of that run. Counters:
// microseconds per frame against the 1 ms goal of a 16.7 ms budget, and allocations per frame (goal 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/AI/AiBrain.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/AiBehaviour/EnemyUpkeep.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/GameHost.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/CheatVariables.h"
#include "Support/AllocationCounter.h"
#include "Support/BootedGame.h"

using namespace Orvane;

namespace {

constexpr int32_t Enemies = 100;
constexpr int64_t Frames = 3600;

class NoLog final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// Tops the world up to `Enemies` from the spawners within reach of the camera, round robin.
bool Populate(Core::GameContext& ctx) {
    Core::KeyBin<Features::Enemies::EnemySpawnModel*>& spawners =
        ctx.GetKeyBin<Features::Enemies::EnemySpawnModel*>();
    const Core::Bin<Features::Enemies::EnemyCore*>& enemies = ctx.GetBin<Features::Enemies::EnemyCore*>();
    for (int32_t round = 0; enemies.elems.length < Enemies && round < 1000; ++round)
        for (int32_t i = 0; i < spawners.iteration.length && enemies.elems.length < Enemies; ++i) {
            Features::Enemies::EnemySpawnModel& spawner = *Core::GetByIndex(spawners, i);
            if (spawner.amount == 0 || spawner.staticData->isDummy)
                continue;
            ++spawner.amount;
            Core::ExecuteImmediate(ctx, Features::AiBehaviour::BuildSpawnCommand(ctx, spawner));
        }
    return enemies.elems.length == Enemies;
}

template <class Body>
void InTheCity(benchmark::State& state, Body body) {
    NoLog quiet;
    Engine::Log::SetSink(&quiet);
    const std::string data = Bench::MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitShipped();
    // The player fights on: a dead player would leave the crews idle.
    Features::Inventory::CheatVariables::Current().playerInvul = true;
    // No intro: its camera tour would take the camera, and with it the spawning, elsewhere.
    Features::Inventory::CheatVariables::SetSkipFocus(true);
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Features::Initializing::GameHost host(driver);
        host.Start();
        for (int64_t frames = 0; !Bench::GameLoaded(host) && frames < 100'000; ++frames)
            driver.RunFrame();
        Core::GameContext* ctx = Bench::GameLoaded(host) ? host.Boot()->gameContext : nullptr;
        driver.RunFrames(120);
        if (ctx == nullptr || !Populate(*ctx)) {
            state.SkipWithError(ctx == nullptr ? "the game did not load" : "the city did not fill with enemies");
        } else {
            driver.RunFrames(60);
            body(state, driver, *ctx);
        }
    }
    std::filesystem::remove_all(data);
}

void Report(benchmark::State& state, double seconds, int64_t allocations) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["us per frame"] = seconds / frames * 1e6;
    state.counters["% of 1 ms goal"] = seconds / frames * 1e3 * 100.0;
    state.counters["allocations per frame"] = static_cast<double>(allocations) / frames;
}

void EnemiesFrame(benchmark::State& state) {
    InTheCity(state, [](benchmark::State& s, Engine::FrameDriver& driver, Core::GameContext&) {
        Tests::AllocationScope allocations;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : s)
            driver.RunFrame();
        Report(s, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
               allocations.Count());
    });
}
BENCHMARK(EnemiesFrame)->Unit(benchmark::kMicrosecond)->Iterations(Frames);

void EnemyAiStep(benchmark::State& state) {
    InTheCity(state, [](benchmark::State& s, Engine::FrameDriver& driver, Core::GameContext& ctx) {
        Features::AiBehaviour::EnemyCullingSystem culling;
        culling.OnAwake(ctx);
        Features::AiBehaviour::EnemyGuardingCheckSystem guards;
        guards.OnAwake(ctx);
        const Core::Bin<Features::AI::AiBrain*>& brains = ctx.GetBin<Features::AI::AiBrain*>();
        const Core::UpdateVars vars{1.0f / 60.0f, 1.0f / 60.0f, 0.02f, 0.0f, 0};
        double seconds = 0.0;
        int64_t allocations = 0;
        for (auto _ : s) {
            driver.RunFrame();
            Tests::AllocationScope counted;
            const auto start = std::chrono::steady_clock::now();
            for (int32_t i = 0; i < brains.elems.length; ++i)
                brains.elems.data[i]->Step(ctx, vars.dt);
            culling.OnUpdate(vars);
            guards.OnUpdate(vars);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += counted.Count();
        }
        s.counters["enemies"] = static_cast<double>(ctx.GetBin<Features::Enemies::EnemyCore*>().elems.length);
        Report(s, seconds, allocations);
    });
}
BENCHMARK(EnemyAiStep)->Unit(benchmark::kMicrosecond)->Iterations(Frames);

}  // namespace
