// Costs of combat's per-frame work: damage zones over a crowd (overlap query, collider-to-unit lookup,
// continuous damage and its floating numbers) and the resolution of one discrete hit.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Stats/Stat.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/FloatingText/FloatingTextSubsystems.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Support/AllocationCounter.h"

using namespace Orvane;
using Features::Enemies::EnemyCore;

namespace {

struct Crowd {
    Core::GameContext ctx;
    // Units and maps keep raw pointers into these two containers. A deque does not move its
    // elements when it grows at the end, so those pointers stay valid; a vector would break them.
    std::deque<Core::Stat> damage;
    std::deque<Core::IntHashMap<Core::Stat*>> maps;
    std::vector<EnemyCore*> units;

    explicit Crowd(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Enemy");
            // Rows of 20 with a spacing of 2: unit 45 is in column 5 of row 2, at (10, 0, 4).
            object->transform().SetPosition(
                {static_cast<float>(i % 20) * 2.0f, 0.0f, static_cast<float>(i / 20) * 2.0f});
            auto* ball = object->AddComponent<Engine::SphereCollider>();
            auto* unit = object->AddComponent<EnemyCore>();
            unit->col = ball;
            // Vast next to the damage figures of 50 and 100 used here, so the crowd lasts through
            // many iterations.
            unit->health = 1e12;
            damage.emplace_back("Damage", 100.0);
            maps.emplace_back(4);
            int32_t slot = 0;
            Core::Add(maps.back(), static_cast<int32_t>(Core::StatType::Damage), &damage.back(), slot);
            unit->stats = &maps.back();
            units.push_back(unit);
            Core::Add(ctx.GetBin<EnemyCore*>(), unit);
        }
    }
    // The body runs before the members are destroyed, so the scene shuts down while the context,
    // stats and maps its units point to still exist.
    ~Crowd() { Engine::SceneLoop::Shutdown(); }
};

// 20 zones over a crowd of 200, each overlapping about ten units, for one frame.
void ZonesFrame(benchmark::State& state) {
    Crowd crowd(200);
    Features::Shooting::CollisionMapUpdateSystem map;
    map.OnAwake(crowd.ctx);
    Features::Shooting::DamageZoneSystem zones;
    zones.OnAwake(crowd.ctx);
    auto& texts = crowd.ctx.GetBin<Features::FloatingText::SpawnFloatingTextCommand>();
    for (int32_t i = 0; i < 20; ++i) {
        Features::Shooting::DamageZoneData zone;
        zone.lifetime = 1e9f;
        zone.radius = 2.5f;
        // Centres fall on units 0, 10, 20 up to 190, in columns 0 and 10 of each row: zone 3 sits
        // on unit 30, at (20, 0, 2).
        zone.center = crowd.units[static_cast<size_t>(i * 10)]->transform().position();
        zone.source = crowd.units[0];
        zone.baseDamage = 50.0;
        zone.hitMask = Engine::LayerMask{-1};
        Core::Add(crowd.ctx.GetBin<Features::Shooting::DamageZoneData>(), zone);
    }
    Core::UpdateVars vars;
    vars.dt = 1.0f / 60.0f;
    zones.OnUpdate(vars);  // the text queue takes its size once
    Core::Clear(texts.elems);
    // Counting starts after the first update, which keeps that one-time growth out of the
    // per-frame figure.
    Tests::AllocationScope allocations;
    int64_t ticks = 0;
    for (auto _ : state) {
        zones.OnUpdate(vars);
        // The queue is emptied after each update, so its length here is what this frame alone
        // added.
        ticks += texts.elems.length;
        Core::Clear(texts.elems);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations per frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["ticks per frame"] = static_cast<double>(ticks) / frames;
    // Both systems are disposed while the context they were awakened with is still alive.
    zones.Dispose();
    map.Dispose();
}
BENCHMARK(ZonesFrame)->Unit(benchmark::kMicrosecond);

// Unit 0 hits unit 1 with one reused command, and the text queue is cleared each time so that it
// does not grow with the iteration count.
void ResolveHit(benchmark::State& state) {
    Crowd crowd(2);
    auto& texts = crowd.ctx.GetBin<Features::FloatingText::SpawnFloatingTextCommand>();
    Features::Shooting::ApplyDamageCommand command;
    command.source = crowd.units[0];
    command.target = crowd.units[1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(Features::Shooting::ApplyDamageSubsystem::Resolve(command, crowd.ctx));
        Core::Clear(texts.elems);
    }
}
BENCHMARK(ResolveHit);

}  // namespace
