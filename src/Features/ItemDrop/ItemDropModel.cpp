/*
 * Decides when a drop source pays out and keeps the saved record behind that decision. ShouldDrop
 * reads and updates amount, charges and lastDrop; RefreshCharges and Refresh move the same fields
 * on with time. Draws come in as a function, with DrawUniform as the default.
 */
#include "Features/ItemDrop/ItemDropModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Random.h"

namespace Orvane::Features::ItemDrop {

float DrawUniform() {
    return Engine::Random::Global().value();
}

void ItemDropModel::AddProgress(double progress, Core::GameContext&) {
    if (progress >= staticData->value)
        data->isUnlocked->Value(true);
}

float GetChance(const ItemDropModel& model, float val) {
    switch (model.staticData->type) {
        case EaseType::Linear:
            return val;
        case EaseType::InExpo:
            // Half the cooldown gives 2^-5, about 0.03, and the full one gives 1. Values near zero
            // are returned as they are, because the curve itself would start at 2^-10.
            return std::abs(val) < 1e-6f ? val : std::pow(2.0f, (val - 1.0f) * 10.0f);
        case EaseType::Qubic:
            break;
    }
    throw std::invalid_argument("The drop source '" + model.staticData->key +
                                "' has an ease type without a curve");
}

bool ShouldDrop(ItemDropModel& model, Core::GameContext&, int32_t district, bool isBoss, int64_t totalSeconds,
                const Draw& draw) {
    const ItemsDropConfig& config = *model.staticData;
    ItemDropDataModel& data = *model.data;
    if (!data.isUnlocked->Value() || district < 0 || (config.forBoss && !isBoss))
        return false;
    // Leaves before the counting below, so item sources keep amount, charges and lastDrop
    // unchanged.
    if (config.items)
        return !isBoss;
    bool success = false;
    if (config.byTime && (config.itemCap == -1 || data.amount->Value() < config.itemCap)) {
        const float r = draw();
        const auto elapsed = static_cast<float>(totalSeconds - data.lastDrop->Value());
        const float e = std::clamp(GetChance(model, elapsed / config.cooldown), 0.0f, 1.0f);
        // Chance is in percent: 20 on a linear curve, 30 seconds into a cooldown of 60, gives 20 *
        // 0.5 * 0.01 = 0.1.
        const float p = config.chance * e * 0.01f;
        success = r < p || data.charges->Value() > 0;
    } else {
        const float r = draw();
        const float m = isBoss ? 4.0f : 1.0f;
        // With a cap of 10, 4 drops leave a factor of 0.6. A cap of -1 gives 1 + amount, clamped
        // to 1, so the chance does not fall.
        const float a = std::clamp(
            1.0f - static_cast<float>(data.amount->Value()) / static_cast<float>(config.itemCap), 0.0f, 1.0f);
        const float p = config.chance * a * 0.01f;
        // For a boss the draw counts fourfold, so p = 0.2 needs a draw of at most 0.05.
        success = r * m <= p;
    }
    if (!success)
        return false;
    data.amount->Value(data.amount->Value() + 1);
    // A stored charge is spent even when the draw alone would have succeeded.
    if (data.charges->Value() > 0)
        data.charges->Value(data.charges->Value() - 1);
    data.lastDrop->Value(totalSeconds);
    return true;
}

bool ShouldDrop(ItemDropModel& model, Core::GameContext& ctx, int32_t district, bool isBoss,
                int64_t totalSeconds) {
    return ShouldDrop(model, ctx, district, isBoss, totalSeconds, &DrawUniform);
}

Game::Reward GetReward(const ItemDropModel& model, int32_t sourceDistrict, Core::GameContext& ctx,
                       const Draw& draw) {
    return model.staticData->dropConfig != nullptr
               ? model.staticData->dropConfig->GetReward(sourceDistrict, ctx, draw)
               : Game::Reward();
}

void RefreshCharges(ItemDropModel& model, int64_t totalSeconds) {
    const ItemsDropConfig& config = *model.staticData;
    ItemDropDataModel& data = *model.data;
    if (!config.byTime || data.charges->Value() >= model.balance->maxCharges ||
        !(config.cooldown < static_cast<float>(totalSeconds - data.lastDrop->Value())))
        return;
    // Stamping the current time means a long absence yields one charge, not several, and restarts
    // the elapsed time that ShouldDrop eases.
    data.lastDrop->Value(totalSeconds);
    data.charges->Value(data.charges->Value() + 1);
}

bool NeedRefresh(const ItemDropModel& model, int64_t totalSeconds) {
    return model.staticData->refreshRate <
           static_cast<float>(totalSeconds - model.data->lastRefresh->Value());
}

void Refresh(ItemDropModel& model, int64_t totalSeconds) {
    model.data->lastRefresh->Value(totalSeconds);
    model.data->amount->Value(0);
}

}  // namespace Orvane::Features::ItemDrop
