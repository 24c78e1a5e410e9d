#pragma once

#include <optional>
#include <string_view>

#include "Core/Pools/BaseView.h"
#include "Engine/Math/Vector.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Game/IReward.h"

namespace Orvane::Engine {
class GameObject;
class ParticleSystem;
class ShapeRenderer;
}  // namespace Orvane::Engine

namespace Orvane::Features::ResourceDrops {

// One reward on its way to the player: it pops out of where it was paid, rests, then flies to the
// character, and only then is the reward granted.
class DropView final : public Core::BaseView {
public:
    // The height the arc climbs with before gravity bends it down, per second of the arc squared.
    static constexpr float ArcHeight = 10.0f;
    // Gravity of the arc, in units per second squared: the arc ends about 5.1 units above its start.
    static constexpr float Gravity = 9.81f;

    Engine::Vector3 v{0.0f};   // where it came to rest
    Engine::Vector3 v1{0.0f};  // which way the flight bends
    GameReward::Reward reward;
    Engine::ShapeRenderer* countText = nullptr;
    Engine::ShapeRenderer* tierText = nullptr;
    Engine::ShapeRenderer* spriteRenderer = nullptr;
    float time = 0.0f;  // game time at which it came to rest
    std::optional<Engine::CancellationTokenSource> cts;
    float targetScale = 1.0f;
    Engine::ParticleSystem* particle = nullptr;
    Engine::ParticleSystem* secondParticle = nullptr;
    float duration = 1.0f;  // seconds of the pop-out arc

    void OnGet(Core::GameContext& gameContext) override;
    // Stops its animation and sparkle and leaves the resting drops, so a drop taken back early grants
    // nothing.
    void OnReclaim(Core::GameContext& gameContext) override;

    // The arc out of its current position; at the end it rests and joins the context's resting drops.
    Engine::Task<> PopOut(Core::GameContext& ctx);

protected:
    void OnDestroy() override;

private:
    void CancelAnimation();
};

// The drop template: the icon, the count and tier texts and the two sparkles.
inline constexpr std::string_view DropViewTemplate = "World/DropView";
void BuildDropView(Engine::GameObject& root);

}  // namespace Orvane::Features::ResourceDrops
