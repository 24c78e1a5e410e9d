#pragma once

#include <cstdint>
#include <span>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Orvane::Engine {
class RectTransform;
}

namespace Orvane::Features::Gym {

class GymModel;

// The exercise bar on the HUD: its pointer slides along `root` with the model's pointer value.
class GymBarView final : public Engine::Component {
public:
    static constexpr float TIMER = 0.25f;

    Engine::RectTransform* root = nullptr;
    Engine::RectTransform* pointer = nullptr;
    // The four zones, each centred on the bar's middle.
    Engine::RectTransform* superSuccess = nullptr;
    Engine::RectTransform* success = nullptr;
    Engine::RectTransform* neutral = nullptr;
    Engine::RectTransform* safety = nullptr;
    // The value shown last.
    float value = 0.0f;

    void SetPointer(float pointerValue);
    // Widens or narrows a zone from `oldChance` to `chance` of the bar over TIMER seconds, in the
    // background; a later call runs beside it.
    void SetIntervalData(float oldChance, float chance, Engine::RectTransform* rt);
    void SetSuperSuccessData(float oldChance, float chance) {
        SetIntervalData(oldChance, chance, superSuccess);
    }
    void SetSuccessData(float oldChance, float chance) { SetIntervalData(oldChance, chance, success); }
    void SetNeutralData(float oldChance, float chance) { SetIntervalData(oldChance, chance, neutral); }
    void SetSafetyData(float oldChance, float chance) { SetIntervalData(oldChance, chance, safety); }
};

// The tap target of the exercise: a finger going down on it taps.
class GymClickArea final : public Engine::Component, public Engine::IPointerPressHandler {
public:
    Core::Event<> onClick;

    void Click() const { onClick.Invoke(); }
    void OnPointerPress() override { Click(); }
};

// The gym's frame step for one model: pump rage settles, the stats are read so that their grants fire,
// energy and stamina regenerate between exercises, a running repeat counts down and ends, and the pointer
// moves on every bar view while no repeat runs.
void GymProcessFrame(GymModel& model, float dt, int64_t totalSeconds, std::span<GymBarView* const> barViews);

// The frame step over every model of the bin of GymModel and every bar view of the bin of GymBarView.
// Not registered by the game: the gym is dormant.
class GymProcessSubsystem final : public Core::Subsystem<GymModel*>, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // Lets the bar views go, with their bin's listeners; the models stay with their repository.
    void Dispose() override;

private:
    Core::Bin<GymBarView*>* barViews_ = nullptr;
};

}  // namespace Orvane::Features::Gym
