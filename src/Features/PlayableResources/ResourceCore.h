#pragma once

#include <cstdint>
#include <string>

#include "Features/Character/UnitCore.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class Collider;
class ShapeRenderer;
class Transform;
}  // namespace Orvane::Engine
namespace Orvane::Features::PlayableResources {

// A destructible object of the city (a crate, a pile): its health is its saved "health", and when a hit
// leaves it at 0 or below it drops its resources, counts for the quests and stays broken until the
// playable-resources feature brings it back.
class PlayableResourceModel;

class ResourceCore final : public Character::UnitCore {
public:
    static constexpr int32_t DestroyedState = 0;
    static constexpr int32_t WholeState = 1;
    // A hit tilts the prop about its own z axis and lets it spring back.
    static constexpr float WobbleDegrees = -30.0f;
    static constexpr float WobbleSeconds = 0.3f;

    PlayableResources::PlayableResourceModel* model = nullptr;
    Engine::ShapeRenderer* view = nullptr;

    // Reads and writes the model's saved "health".
    double Health() const override;
    void Health(double health) override;
    // A prop hits nothing.
    double Damage() const override { return 0.0; }
    int32_t ViewState() const { return viewState_; }

    // The health arithmetic stays callable beside the feedback below.
    using Character::UnitCore::ApplyDamage;
    // The feedback after damage was taken off its health: breaks it when the health is gone.
    void ApplyDamage(Core::GameContext& ctx) override;
    // Whole (1) or broken (0) looks.
    void ShowState(int32_t state);
    // Collider on or off: a broken object takes no hits.
    void SetHittable(bool hittable);
    bool Hittable() const;

    // How a prop looks: a crate that flattens when broken, a tree that loses its apples, a shooting target
    // that flips down.
    enum class Look { Crate, Tree, Target };
    // The look of a prop's config type: "Tree" and "Target" have their own, anything else is a crate.
    static Look LookOf(const std::string& type);

    // A prop that can be hit, with its looks, placed under `parent`.
    static ResourceCore* Create(const std::string& name, Engine::Transform* parent = nullptr,
                                Look look = Look::Crate);

protected:
    void Update() override;

private:
    void StartWobble();
    void StepWobble(float dt);

    int32_t viewState_ = WholeState;
    Engine::Quaternion wobbleRest_{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion wobbleTilt_{1.0f, 0.0f, 0.0f, 0.0f};
    float wobbleTime_ = 0.0f;
    bool wobbling_ = false;
};

}  // namespace Orvane::Features::PlayableResources
