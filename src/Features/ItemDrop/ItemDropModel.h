#pragma once

#include <cstdint>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/ItemDrop/ItemDropDataModel.h"
#include "Features/ItemDrop/ItemsDropConfig.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::ItemDrop {

class ItemDropBalance final : public Core::BaseBalance {
public:
    int32_t maxCharges = 3;
};

// One drop source over its saved record; a quest event may unlock it.
class ItemDropModel final : public Core::BaseModel<ItemDropDataModel, ItemsDropConfig, ItemDropBalance>,
                            public Game::IProgressHandler {
public:
    void AddProgress(double progress, Core::GameContext& ctx) override;
    // The simulation's fresh start.
    void Reset() { data->lastDrop->Value(0); }
};

// The drop decision: locked sources, negative districts and boss-only sources for ordinary kills never
// drop; item sources drop for every ordinary kill; timed sources by the eased time since their last
// drop or a stored charge; the others by their chance, falling with the drops since the last refresh.
// A drop is counted, spends a charge and stamps the time.
bool ShouldDrop(ItemDropModel& model, Core::GameContext& ctx, int32_t district, bool isBoss,
                int64_t totalSeconds, const Draw& draw);
bool ShouldDrop(ItemDropModel& model, Core::GameContext& ctx, int32_t district, bool isBoss,
                int64_t totalSeconds);
// The ease curve; throws std::invalid_argument for Qubic.
float GetChance(const ItemDropModel& model, float val);
Game::Reward GetReward(const ItemDropModel& model, int32_t sourceDistrict, Core::GameContext& ctx,
                       const Draw& draw);
// A timed source below the most charges gains one per cooldown.
void RefreshCharges(ItemDropModel& model, int64_t totalSeconds);
bool NeedRefresh(const ItemDropModel& model, int64_t totalSeconds);
void Refresh(ItemDropModel& model, int64_t totalSeconds);

}  // namespace Orvane::Features::ItemDrop
