/*
 * Answers combat and camera questions for the player's character from its stats and from the
 * player model it points at. Health is read and written straight in the player's record, with no
 * copy to keep in step; without a model or record, reads give 0 and writes are dropped. The two
 * camera methods share one range threshold, so the rig's offset and tilt set in at the same point.
 */
#include "Features/Character/CharacterCore.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/UI/HealthBar.h"

namespace Orvane::Features::Character {

namespace {
// The range up to which the default rig already shows everything.
constexpr float kPlainRange = 8.0f;
}  // namespace

double CharacterCore::Damage() const {
    // With Damage 40, CritChance 25 and CritMult 150, a draw below 0.25 returns 60 and any other
    // returns 40. CritMult scales the whole hit rather than adding to it, so 100 would change
    // nothing.
    const double damage = GetStatValueSafe(Core::StatType::Damage);
    // The draw is in [0, 1): strictly above it, so a chance of 0 never crits and one of 100 always does.
    if (GetStatValueSafe(Core::StatType::CritChance) * 0.01 > Engine::Random::Global().value())
        return damage * GetStatValueSafe(Core::StatType::CritMult) * 0.01;
    return damage;
}

double CharacterCore::Health() const {
    if (model == nullptr || model->data == nullptr)
        return 0.0;
    return model->data->health->Value();
}

void CharacterCore::Health(double health) {
    if (model != nullptr && model->data != nullptr)
        model->data->health->Value(health);
}

StatusEffects::StatusEffectsContainer* CharacterCore::Statuses() {
    return model != nullptr ? &model->statuses : nullptr;
}

double CharacterCore::DropMultiplier() const {
    return GetStatValueSafe(Core::StatType::AdditionalDropMultiplier) + 1.0;
}

void CharacterCore::ApplyDamage(Core::GameContext& ctx) {
    UnitCore::ApplyDamage(ctx);
    lastAttack = Engine::Time::time();
}

Engine::Vector3 CharacterCore::CameraDynamicOffset() const {
    const float r = static_cast<float>(AttackRangeWithoutBuffs());
    // The comparison is negated so that a NaN range also ends here, with no offset.
    if (!(r > kPlainRange))
        return Engine::Vector3{0.0f};
    const float extra = r - kPlainRange;
    // A range of 10 is 2 past the threshold and gives (0, 3.4, -2.8).
    return {0.0f, 1.7f * extra, -1.4f * extra};
}

Engine::Vector3 CharacterCore::CameraDynamicRotate() const {
    const float r = static_cast<float>(AttackRangeWithoutBuffs());
    if (!(r > kPlainRange))
        return Engine::Vector3{0.0f};
    // A range of 9 tilts by 0.9; the cap of 1.8 is reached at 10, while the offset keeps growing
    // beyond that.
    return {std::clamp((r - kPlainRange) * 0.9f, 0.0f, 1.8f), 0.0f, 0.0f};
}

void CharacterCore::TakeApart(Core::GameContext& ctx) {
    if (Game::UI::HealthBar* bar = hpBarView.Get())
        bar->Release(ctx);
    hpBarView = nullptr;
    published.Withdraw();
    gameObject().SetActive(false);
}

}  // namespace Orvane::Features::Character
