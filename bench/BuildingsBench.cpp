// The buildings' per-frame work: the on-screen test of 30 buildings through the camera (some inside the
// band, some outside, none crossing it, as in a steady frame), and the separation of a handful of action
// bars crowding one another. Each reports ns per frame and its allocations per frame, which must be 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataVar.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingActionBarSubsystem.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Buildings/BuildingCoreSubsystem.h"
#include "Game/CameraCore.h"
#include "Support/AllocationCounter.h"

using namespace Orvane;

namespace {

// The smallest building the subsystem can work with: its lock state is a plain variable, entering
// and leaving do nothing, and the screen callbacks only count, so the timing holds next to no work
// of the building's own.
class PlainBuilding final : public Features::Buildings::BuildingCore {
public:
    Core::DataVar<bool> state;
    // Goes up by one in OnScreen and down by one in OffScreen, so paired calls bring it back to 0.
    int32_t shown = 0;

    Core::DataVar<bool>& GetState() override { return state; }
    bool IsUnlocked() const override { return state.Value(); }
    bool IsLocked() const override { return !IsUnlocked(); }
    void OnBuildingEnter(Core::GameContext&) override {}
    void OnBuildingExit(Core::GameContext&) override {}
    void OnScreen(Core::GameContext&) override { ++shown; }
    void OffScreen(Core::GameContext&) override { --shown; }
};

// Call it after the timed loop, when the iteration count is final. The division is done in double,
// so rare allocations still show: 3 in 1000 frames report 0.003.
void Report(benchmark::State& state, const Tests::AllocationScope& allocations) {
    state.counters["allocations per frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}

// Wires camera, context and subsystem by hand, without a booted game, and times only OnUpdate.
void OnScreenTestOf30Buildings(benchmark::State& state) {
    Engine::Screen::SetSize(1280, 720);
    Core::GameContext ctx;
    Engine::GameObject* rig = Engine::GameObject::Create("CameraRig");
    auto* core = rig->AddComponent<Game::CameraCore>();
    core->cam = rig->AddComponent<Engine::Camera>();
    core->tr = &rig->transform();
    rig->transform().SetPosition({0.0f, 20.0f, -20.0f});
    rig->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    Core::Add(ctx.GetBin<Game::CameraCore*>(), core);
    Features::Buildings::BuildingCoreSubsystem subsystem;
    subsystem.OnAwake(ctx);
    for (int32_t i = 0; i < 30; ++i) {
        auto* building = Engine::GameObject::Create("Building")->AddComponent<PlainBuilding>();
        // Six buildings to a row, 12 apart, in five rows 15 apart: x runs from -30 to 30 and z
        // from -10 to 50.
        building->transform().SetPosition(
            {static_cast<float>(i % 6) * 12.0f - 30.0f, 0.0f, static_cast<float>(i / 6) * 15.0f - 10.0f});
        Core::Add(ctx.GetBin<Features::Buildings::BuildingCore*>(),
                  static_cast<Features::Buildings::BuildingCore*>(building));
        building->Init(ctx);
    }
    const Core::UpdateVars vars{};
    // The first update runs before the allocation scope opens, so work done only on the first pass
    // over the new buildings stays out of the figures.
    subsystem.OnUpdate(vars);
    Tests::AllocationScope allocations;
    for (auto _ : state)
        subsystem.OnUpdate(vars);
    Report(state, allocations);
    subsystem.Dispose();
    Engine::SceneLoop::Shutdown();
}
BENCHMARK(OnScreenTestOf30Buildings);

// Arguments: the number of action bars, all anchored within a unit of each other.
void ActionBarSeparation(benchmark::State& state) {
    Core::GameContext ctx;
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    Features::Buildings::BuildingActionBarSubsystem separation;
    separation.damping = 1.0f;
    separation.OnAwake(ctx);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* bar = Engine::GameObject::Create("Bar")->AddComponent<Features::Buildings::BuildingActionBar>();
        bar->SetTarget(&anchor->transform());
        // The bars share one anchor and sit 0.3 apart along x, at 0, 0.3, 0.6 and so on, at the
        // same height.
        bar->offset = {static_cast<float>(i) * 0.3f, 2.0f, 0.0f};
        bar->Init([] {}, "GYM", ctx, Engine::Vector3(0.0f));
    }
    // Opened after the bars exist, so that creating them is not counted.
    Tests::AllocationScope allocations;
    for (auto _ : state)
        separation.Separate(1.0f / 60.0f);
    Report(state, allocations);
    Engine::SceneLoop::Shutdown();
}
// The number of pairs grows much faster than the number of bars: 1, 15 and 66 pairs for 2, 6 and
// 12 bars.
BENCHMARK(ActionBarSeparation)->Arg(2)->Arg(6)->Arg(12);

}  // namespace
