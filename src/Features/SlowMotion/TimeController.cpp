/*
 * Shifts the engine's time scale by the same difference on each update in which A or S is down. D
 * is checked last, so its reset overrides both.
 */
#include "Features/SlowMotion/TimeController.h"

#include "Engine/Input/Input.h"
#include "Engine/Time.h"

namespace Orvane::Features::SlowMotion {

void TimeController::Update() {
    using Engine::KeyCode;
    if (Engine::Input::GetKey(KeyCode::A))
        Engine::Time::SetTimeScale(Engine::Time::timeScale() - difference);
    if (Engine::Input::GetKey(KeyCode::S))
        Engine::Time::SetTimeScale(Engine::Time::timeScale() + difference);
    if (Engine::Input::GetKey(KeyCode::D))
        Engine::Time::SetTimeScale(1.0f);
}

}  // namespace Orvane::Features::SlowMotion
