/*
 * Drains the queue of created-item records and turns the counters they feed into analytics events.
 * OnStart stores the context that OnUpdate works with, so it has to run first. The queue is
 * emptied even without a player, in which case only the tally grows; sending needs a player with
 * data whose CanSendItemsGroups agrees.
 */
#include "Features/ItemDrop/ItemAnalyticsSubsystem.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameData/ItemDropGroupData.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Inventory/ItemAnalyticsUpdateData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/ItemDrop/ItemDropCommand.h"

namespace Orvane::Features::ItemDrop {

void ItemAnalyticsSubsystem::OnStart(Core::GameContext& context) {
    gameContext = &context;
}

float ItemAnalyticsSubsystem::RoundShare(std::string_view source, float share) {
    const double scale = source == GameReward::ItemSources::PURCHASES ? 100.0 : 10.0;
    // For purchases 0.125 becomes 12.5, then 12, giving 0.12; for another source 0.25 becomes 2.5,
    // then 2, giving 0.2.
    return static_cast<float>(std::nearbyint(static_cast<double>(share) * scale) / scale);
}

void ItemAnalyticsSubsystem::OnUpdate(const Core::UpdateVars&) {
    Core::GameContext& ctx = *gameContext;
    Core::Bin<Inventory::ItemAnalyticsUpdateData>& queue = ctx.GetBin<Inventory::ItemAnalyticsUpdateData>();
    auto* player = ctx.Find<Inventory::PlayerModel>();
    DropTally& tally = *ctx.Get<DropTally>();
    // Runs from the end so that removing entry i leaves the indexes still to be visited valid.
    for (int32_t i = queue.elems.length - 1; i >= 0; --i) {
        const Inventory::ItemAnalyticsUpdateData entry = queue.elems.data[i];
        // Each tier is worth three of the one below: tier 1 counts as 1, tier 2 as 3 and tier 4 as
        // 27.
        const auto commonCount = static_cast<int32_t>(std::pow(3.0, entry.tier - 1));
        Engine::Log::Info(
            fmt::format("[ITEM DROP] Drop item source = {} - Common count = {}", entry.source, commonCount));
        tally.itemsCreated[entry.source.empty() ? "unknown" : entry.source] += 1;
        if (player != nullptr && !entry.source.empty() && entry.source != GameReward::ItemSources::MERGE)
            player->IncrementItemGroup(entry.source, commonCount);
        Core::RemoveAt(queue, i);
    }
    if (player == nullptr || player->data == nullptr || !player->CanSendItemsGroups())
        return;
    // Every share needs the full total, so the groups are walked once to add up and again to send.
    int64_t sum = 0;
    for (auto [key, group] : player->data->itemDropGroups->values())
        sum += group.commonCount->Value();
    // Nothing to share out yet: no event rather than a division by zero.
    if (sum <= 0)
        return;
    for (auto [key, group] : player->data->itemDropGroups->values()) {
        const float share = static_cast<float>(group.commonCount->Value()) / static_cast<float>(sum);
        Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateItemsDropGroupAnalytics(
                                        key, player->Playtime(), RoundShare(key, share), ctx));
    }
}

}  // namespace Orvane::Features::ItemDrop
