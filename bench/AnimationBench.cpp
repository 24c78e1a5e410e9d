// The frame's animation pass: 200 unit bodies playing a controller (idle, a looping run, a swing on a
// trigger that fades back by its exit time) with both hands held by the IK pass, and the window's
// particle drawing for 100 playing effects. Goal: well under a millisecond of the 16.7 ms frame.
// UnitsOnNavMesh: a whole frame of 200 of the game's enemy units walking a flat navigation mesh, their
// bodies animated with both hands on a grip; with the frame's share of 60 fps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/EffectDrawing.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/UnitCore.h"
#include "Features/Shooting/UnitCoreStaticProvider.h"

using namespace Orvane::Engine;

namespace {

// One controller is built per benchmark run and shared by all its animators. The transitions refer
// to parameters by the ids of their names, so each animator has to add "running" and "Hit" spelled
// exactly like this; "running" the parameter and "Running" the state differ in case.
std::shared_ptr<AnimatorController> Body() {
    auto controller = std::make_shared<AnimatorController>("Body");
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
    controller->AddState("Running", std::make_shared<AnimationClip>("Running", 0.5f, true));
    controller->AddState("Hit 0", std::make_shared<AnimationClip>("Hit 0", 0.6f, false));
    const int32_t running = Animator::StringToId("running");
    controller->AddTransition("Idle", "Running", {{running, AnimatorCondition::Mode::If}}, 0.1f);
    controller->AddTransition("Running", "Idle", {{running, AnimatorCondition::Mode::IfNot}}, 0.1f);
    controller->AddTransition("", "Hit 0", {{Animator::StringToId("Hit"), AnimatorCondition::Mode::If}});
    // The condition list is empty, so the exit time of 1.0 alone ends the swing, with a 0.2 fade
    // back to Idle.
    controller->AddTransition("Hit 0", "Idle", {}, 0.2f, 1.0f);
    return controller;
}

// Builds the bodies once, then times the parameter changes together with the animation pass.
// Google Benchmark may call this function several times while it settles on an iteration count, so
// each call sets up its own scene and shuts it down.
void AnimationPass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto controller = Body();
    std::vector<Animator*> animators;
    for (int i = 0; i < count; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        auto* animator = unit->AddComponent<Animator>();
        animator->AddParameter("running", AnimatorParameterType::Bool);
        animator->AddParameter("Hit", AnimatorParameterType::Trigger);
        animator->SetController(controller);
        GameObject* grip = GameObject::Create("Grip", &unit->transform());
        unit->AddComponent<HandIK>()->SetHandles(&grip->transform(), &grip->transform());
        animators.push_back(animator);
    }
    // No frame driver runs here, so the step is set by hand: every pass advances by a 60th of a
    // second, however long the iteration really takes.
    Time::Mutable().deltaTime = 1.0f / 60.0f;
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < count; ++i) {
            // Adding i staggers the units, so two or three of the 200 switch in a frame instead of
            // all at once. The quotient's parity alternates the value: unit 0 stops running at
            // frame 90 (90 / 90 = 1) and starts at frame 180 (180 / 90 = 2).
            if ((frame + i) % 90 == 0)
                animators[static_cast<size_t>(i)]->SetBool("running", ((frame + i) / 90) % 2 == 0);
            // One or two of the 200 units swing in a frame. A unit's triggers are 120 frames, or
            // two seconds, apart, which leaves the 0.6 second clip time to finish.
            if ((frame + i) % 120 == 0)
                animators[static_cast<size_t>(i)]->SetTrigger("Hit");
        }
        SceneLoop::RunAnimation();
    }
    state.SetItemsProcessed(state.iterations() * count);
    SceneLoop::Shutdown();
}
BENCHMARK(AnimationPass)->Arg(200);

void UnitsOnNavMesh(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    NavMeshSources sources;
    sources.walkable = {{{0.0f, 0.0f, 0.0f}, {120.0f, 0.0f, 120.0f}}};
    NavMesh::Build(sources);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* root = GameObject::Create("Enemy");
        Orvane::Features::Shooting::BuildEnemyUnit(*root);
        auto* unit = root->GetComponent<Orvane::Features::Character::UnitCore>();
        GameObject* grip = GameObject::Create("Grip", &root->transform());
        unit->weaponIK->SetHandles(&grip->transform(), &grip->transform());
        NavMeshAgent* agent = unit->agent.Get();
        agent->SetEnabled(true);
        // Twenty units to a row, 5 apart: unit 0 starts at (-50, -50) and unit 199 at (45, -5).
        agent->Warp(
            {-50.0f + static_cast<float>(i % 20) * 5.0f, 0.0f, -50.0f + static_cast<float>(i / 20) * 5.0f});
        agents.push_back(agent);
    }
    Time::Mutable().deltaTime = 1.0f / 60.0f;
    double animation = 0.0;
    const auto frame = [&](int64_t n) {
        // Each agent gets a new destination every 120 frames, staggered by its index. For agent 0
        // at frame 120, x is -50 + 120 % 100 = -30 and z is -50 + 360 % 100 = 10. The remainders
        // keep both between -50 and 49.
        for (size_t i = 0; i < agents.size(); ++i)
            if ((n + static_cast<int64_t>(i)) % 120 == 0)
                agents[i]->SetDestination(
                    {-50.0f + static_cast<float>((n + static_cast<int64_t>(i) * 7) % 100), 0.0f,
                     -50.0f + static_cast<float>((n * 3 + static_cast<int64_t>(i)) % 100)});
        SceneLoop::RunPendingStarts();
        SceneLoop::RunUpdate();
        NavMesh::UpdateAgents(1.0f / 60.0f);
        const auto animationStart = std::chrono::steady_clock::now();
        SceneLoop::RunAnimation();
        animation += std::chrono::duration<double>(std::chrono::steady_clock::now() - animationStart).count();
        SceneLoop::RunLateUpdate();
        SceneLoop::EndOfFrame();
    };
    int64_t n = 0;
    // These untimed frames give every agent its first destination, since n + i passes a multiple
    // of 120 once for each agent in 120 frames.
    for (; n < 120; ++n)
        frame(n);
    double seconds = 0.0;
    int64_t frames = 0;
    // Drops what the untimed frames added to the sum, while n runs on so that the destination
    // schedule continues unbroken.
    animation = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(n++);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    // Mean seconds per frame times 60 is the share of the budget: a 1 ms frame gives 0.001 * 60 *
    // 100 = 6 percent.
    state.counters["% of a 60 fps frame"] = seconds / static_cast<double>(frames) * 60.0 * 100.0;
    state.counters["animation pass us"] = animation / static_cast<double>(frames) * 1e6;
    SceneLoop::Shutdown();
    NavMesh::RemoveAllNavMeshData();
}
BENCHMARK(UnitsOnNavMesh)->Arg(200)->Unit(benchmark::kMicrosecond);

void EffectDrawing(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Screen::SetSize(1280, 720);
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    for (int i = 0; i < count; ++i) {
        auto* effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        // Ten effects to a row, one unit apart: for 100 of them x runs from -5 to 4 and z from 10
        // to 19.
        effect->transform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, 0.0f, 10.0f + static_cast<float>(i / 10)});
        effect->startSpeed = 1.0f;
        effect->startLifetime = 1.0f;
    }
    // The clock is set once and not advanced in the loop, so every iteration draws the same
    // moment.
    Time::Mutable().time = 5.0;
    Presentation::DrawList list;
    for (auto _ : state) {
        // Without this the list would carry the items of earlier iterations along.
        list.Clear();
        Presentation::DrawEffects(*camera, list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    SceneLoop::Shutdown();
}
BENCHMARK(EffectDrawing)->Arg(100);

}  // namespace
