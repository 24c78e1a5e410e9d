/*
 * Prepares the healing area of the current location and gives it the player repository whose
 * health it restores. It needs the location instance and the repository to exist already; if
 * either or the area object is missing, it does nothing.
 */
#include "Features/House/HouseCreateCommand.h"

#include "Core/Context/GameContext.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Features/House/HealingArea.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::House {

namespace {
// World units around the area's point.
constexpr float HealingRadius = 4.0f;
}  // namespace

void HouseCreateCommandRunner::Run(HouseCreateCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* players = ctx.Find<Inventory::PlayerRepository>();
    if (city == nullptr || city->healingArea == nullptr || players == nullptr)
        return;
    Engine::GameObject& object = *city->healingArea;
    HealingArea* area = object.GetComponent<HealingArea>();
    // The collider and the component are added together and only once, so a repeated command just
    // links the player again and does not stack a second trigger.
    if (area == nullptr) {
        auto* trigger = object.AddComponent<Engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = HealingRadius;
        area = object.AddComponent<HealingArea>();
    }
    area->playerRepository = players;
}

}  // namespace Orvane::Features::House
