#pragma once

#include <string>

#include "Core/Context/Publications.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class ShapeRenderer;
}
namespace Orvane::Features::Inventory {
class PlayerRepository;
}

namespace Orvane::Features::Location {

class LocationDataModel;

// A weapon lying in the world: the player who walks into it gets the weapon, once. Picked up, it is
// remembered in the location's save under its drop key, so it neither shows nor grants again at the next
// start. Inert until Register.
class WeaponDrop final : public Engine::Component, public Engine::ITriggerListener {
public:
    // The level and district of the weapon it grants, always Common and not marked new.
    static constexpr int32_t GrantedLevel = 10;
    static constexpr int32_t GrantedDistrict = 1;

    std::string weaponKey;
    // What it is remembered under once picked up; the weapon key when empty (one drop of a weapon).
    std::string dropKey;
    Inventory::PlayerRepository* playerRepository = nullptr;
    // The weapon's look where it lies.
    Engine::ShapeRenderer* sr = nullptr;

    // Takes the player repository and shows the weapon; a drop already picked up goes at once.
    void Register(Core::GameContext& ctx);
    // Gone, the item granted and the pick-up remembered; a second call does nothing.
    void PickUp();
    const std::string& Key() const { return dropKey.empty() ? weaponKey : dropKey; }
    bool IsPickedUp() const { return picked_; }

    // Only the player's collider picks it up.
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void OnDestroy() override { published_.Withdraw(); }

private:
    // In the game's bin of drops while it lies there.
    Core::Publications published_;
    Core::GameContext* ctx_ = nullptr;
    LocationDataModel* location_ = nullptr;
    bool picked_ = false;
};

// A pick-up of `weaponKey` at `position`, registered; null when the drop was picked up before.
WeaponDrop* PlaceWeaponDrop(Core::GameContext& ctx, std::string weaponKey, std::string dropKey,
                            const Engine::Vector3& position);

}  // namespace Orvane::Features::Location
