// Costs of the scene layer's hot paths: the per-frame update pass, handle checks, world placement reads
// and template instantiation with destruction.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"

using namespace Orvane::Engine;

namespace {

// Counterpart of Idle: it overrides Update, so each instance adds one virtual call and one float
// addition to an update pass.
class Mover : public Component {
public:
    float x = 0.0f;

protected:
    void Update() override { x += 0.016f; }
};

class Idle : public Component {};

// Builds the objects outside the timed loop, then times whole frames in order: pending starts,
// update, late update, end of frame.
void UpdatePass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Unit");
        object->AddComponent<Mover>();
        object->AddComponent<Idle>();  // must cost nothing per frame
    }
    // Starts queued by the building run here, so the first timed frame does not carry them.
    SceneLoop::RunPendingStarts();
    for (auto _ : state) {
        SceneLoop::RunPendingStarts();
        SceneLoop::RunUpdate();
        SceneLoop::RunLateUpdate();
        SceneLoop::EndOfFrame();
    }
    // An item is one object with both its components, so 1000 objects over 50 iterations count as
    // 50,000 items.
    state.SetItemsProcessed(state.iterations() * count);
    SceneLoop::Shutdown();
}
BENCHMARK(UpdatePass)->Arg(1000)->Arg(10000);

// No object is destroyed before the loop ends, so only handles to living objects are timed.
void HandleGet(benchmark::State& state) {
    std::vector<Handle<GameObject>> handles;
    for (int i = 0; i < 1000; ++i)
        handles.emplace_back(GameObject::Create());
    for (auto _ : state)
        for (const auto& handle : handles)
            benchmark::DoNotOptimize(handle.Get());
    state.SetItemsProcessed(state.iterations() * 1000);
    SceneLoop::Shutdown();
}
BENCHMARK(HandleGet);

void WorldPositionDepth8(benchmark::State& state) {
    Transform* t = &GameObject::Create()->transform();
    // The root and seven links make eight levels; each link turns 10 degrees about y, so the last
    // is turned 70 degrees in all.
    for (int i = 0; i < 7; ++i) {
        t = &GameObject::Create("Link", t)->transform();
        t->SetLocalPosition({1, 0, 0});
        t->SetLocalEulerAngles({0, 10, 0});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(t->position());
    SceneLoop::Shutdown();
}
BENCHMARK(WorldPositionDepth8);

void InstantiateAndDestroy(benchmark::State& state) {
    Templates::Register("Bar", [](GameObject& root) {
        root.AddComponent<Mover>();
        GameObject::Create("Fill", &root.transform())->AddComponent<Idle>();
        GameObject::Create("Label", &root.transform());
    });
    Transform& parent = GameObject::Create("Canvas")->transform();
    for (auto _ : state) {
        GameObject* bar = Templates::Instantiate("Bar", Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), &parent);
        Destroy(bar);
        // Ending the frame inside the loop makes each iteration pay for its own destruction.
        SceneLoop::EndOfFrame();
    }
    SceneLoop::Shutdown();
    // The benchmark library may call this function repeatedly, and each call registers "Bar"
    // again.
    Templates::Clear();
}
BENCHMARK(InstantiateAndDestroy);

}  // namespace
