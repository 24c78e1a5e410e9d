#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Inventory {
class PlayerRepository;
}

namespace Orvane::Features::House {

// The house's yard: while the player stands in its trigger, every physics step gives back a tenth of the
// player's maximum health per second, up to that maximum.
class HealingArea final : public Engine::Component, public Engine::ITriggerListener {
public:
    Inventory::PlayerRepository* playerRepository = nullptr;

    void Init(Inventory::PlayerRepository& repository) { playerRepository = &repository; }

    // min(maxHealth, health + maxHealth x 0.1 x step).
    static double Healed(double health, double maxHealth, float step);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void FixedUpdate() override;
    // One step of healing for the player, as FixedUpdate gives it while the player is inside.
    void Heal(float step);

private:
    int playersInside_ = 0;
};

}  // namespace Orvane::Features::House
