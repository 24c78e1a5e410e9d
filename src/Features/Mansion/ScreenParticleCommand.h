#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class RectTransform;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Mansion {

// Icons that fly over the interface from `source` to `target`; `onFinish` runs once the last one lands.
struct ScreenParticleCommand : Core::ICommand {
    int32_t amount = 1;
    // Icon key of what flies.
    std::string sprite;
    Engine::Transform* target = nullptr;
    Engine::Vector3 offset{0.0f};
    Engine::RectTransform* source = nullptr;
    std::function<void()> onFinish;
    float radius = 0.0f;
    Engine::Color trailsColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool onUi = true;
};

// Seconds an icon takes to land.
inline constexpr float ScreenParticleFlightSeconds = 0.6f;

// Flies the icons on the world canvas's particle root. Without a source or a target (a game without its
// display) nothing flies and `onFinish` runs at once, so what waits for the landing still happens.
class ScreenParticleCommandRunner final : public Core::CommandRunnerSubsystem<ScreenParticleCommand> {
public:
    void Run(ScreenParticleCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Mansion
