/*
 * Heals the player while they stand in a trigger. The enter and exit events keep a count, and each
 * physics step with a count above zero adds a little to the saved health, using the Health stat as
 * the maximum.
 */
#include "Features/House/HealingArea.h"

#include <algorithm>

#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"

namespace Orvane::Features::House {

// With 100 maximum health and a step of 0.02, 50 becomes 50.2, so healing from zero takes ten
// seconds.
double HealingArea::Healed(double health, double maxHealth, float step) {
    return std::min(maxHealth, health + maxHealth * 0.1 * static_cast<double>(step));
}

void HealingArea::OnTriggerEnter(Engine::Collider& other) {
    // A count, not a flag: if two player colliders are inside, one leaving does not stop the
    // healing.
    if (other.gameObject().tag() == "Player")
        ++playersInside_;
}

void HealingArea::OnTriggerExit(Engine::Collider& other) {
    if (other.gameObject().tag() == "Player" && playersInside_ > 0)
        --playersInside_;
}

void HealingArea::FixedUpdate() {
    if (playersInside_ > 0)
        Heal(Engine::Time::Current().fixedDeltaTime);
}

void HealingArea::Heal(float step) {
    // Without a player model or record the step is skipped.
    if (playerRepository == nullptr || playerRepository->model == nullptr || playerRepository->playerData == nullptr)
        return;
    Core::Stat* health = nullptr;
    if (!Core::TryGetValue(playerRepository->model->stats, static_cast<int32_t>(Core::StatType::Health), health) ||
        health == nullptr)
        return;
    Core::DataVar<double>& saved = *playerRepository->playerData->health;
    saved.Value(Healed(saved.Value(), health->Value(), step));
}

}  // namespace Orvane::Features::House
