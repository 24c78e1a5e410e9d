#pragma once

#include <cstdint>
#include <span>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Event.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class RectTransform;
}

namespace Orvane::Features::Gym {

class GymModel;

// The exercise bar on the HUD: its pointer slides along `root` with the model's pointer value.
class GymBarView final : public Engine::Component {
public:
    Engine::RectTransform* root = nullptr;
    Engine::RectTransform* pointer = nullptr;
    // The value shown last.
    float value = 0.0f;

    void SetPointer(float pointerValue);
};

// The tap target of the exercise.
class GymClickArea final : public Engine::Component {
public:
    Core::Event<> onClick;

    void Click() const { onClick.Invoke(); }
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
