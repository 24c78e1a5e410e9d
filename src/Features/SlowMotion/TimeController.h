#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::SlowMotion {

// Debug tool: A slows time down, S speeds it up, D puts it back to normal.
class TimeController final : public Engine::Component {
public:
    float difference = 0.01f;

protected:
    void Update() override;
};

}  // namespace Orvane::Features::SlowMotion
