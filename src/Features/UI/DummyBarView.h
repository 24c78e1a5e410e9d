#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Features/Enemies/EnemyCore.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Engine {
class GameObject;
class TextLabel;
}  // namespace Orvane::Engine

namespace Orvane::Features::UI {

// One hit on a training dummy, at the engine time it landed.
struct DamageSample {
    double damage = 0.0;
    float time = 0.0f;
};

// The damage meter over a training dummy: total, last hit, damage per second of the current series and
// the damage of the last second. Ten seconds without a hit end the series and show zeros.
class DummyBarView final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    static constexpr int32_t SAMPLES_COUNT = 60;  // not used
    static constexpr float ResetAfter = 10.0f;
    static constexpr float SampleWindow = 1.0f;

    Engine::GameObject* go = nullptr;
    Engine::TextLabel* totalDamageTxt = nullptr;
    Engine::TextLabel* dpsTxt = nullptr;
    Engine::TextLabel* lastDamageTxt = nullptr;
    Engine::TextLabel* averageDamageTxt = nullptr;
    float actualValue = 0.0f;  // not used
    // Seconds since the current series of hits began.
    float attackSequenceTimer = 0.0f;
    float timeToResetDamage = 0.0f;
    double totalDamage = 0.0;
    double lastDamage = 0.0;
    double dps = 0.0;
    double averageDamage = 0.0;
    // The dummy; reads as null once it is destroyed.
    Engine::Handle<Enemies::EnemyCore> target;
    int32_t sampleIndex = 0;  // not used
    std::deque<DamageSample> damageSamples;
    std::deque<DamageSample> currentBuffer;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext& ctx) override;
    // Parks and hides the meter; its numbers stay as they were.
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    // One frame of the meter with the damage the dummy took since the last frame (0: none).
    void UpdateView(float deltaTime, double hitDamage);
    void UpdateText();
};

// Feeds every meter its dummy's damage once per frame and clears that damage, so each hit counts once.
// A meter whose dummy is gone is handed back to its pool; the others go on.
class DummyBarViewSubsystem final : public Core::Subsystem<>,
                                    public Core::IAwake,
                                    public Core::IUpdate,
                                    public Core::IDisposable {
public:
    Core::Bin<DummyBarView*>* bin = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    void Retire(DummyBarView& meter);
};

class DummyBarStaticDataProvider final : public Core::SingleStaticDataProvider<DummyBarView> {};

inline constexpr std::string_view DummyBarTemplate = "UI/DummyBar";
void BuildDummyBar(Engine::GameObject& root);

}  // namespace Orvane::Features::UI
