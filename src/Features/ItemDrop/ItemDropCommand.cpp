/*
 * Turns a kill into one resource drop and keeps the drop sources' timers running. Run passes the
 * command to Collect, which asks each source through ShouldDrop, adds the rewards to the caller's
 * list, handles loot cases and updates the shared DropTally before returning the command that Run
 * executes. Loot cases go their own way and never enter that list. The process subsystem works on
 * the same models every frame, using the context stored in OnAwake.
 */
#include "Features/ItemDrop/ItemDropCommand.h"

#include <algorithm>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/ItemDrop/ItemDropModel.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Features/WorldDrops/WorldDropView.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::ItemDrop {

namespace {

// While loot cases are switched on, an ordinary kill once the gun smith is open may drop each case whose
// cooldown is over, into the world when it has a view there.
void DropLootCases(Core::GameContext& ctx, const ItemDropCommand& command) {
    auto* cases = ctx.Find<LootCase::LootCaseRepository>();
    if (cases == nullptr || !cases->IsEnabled || cases->itemsBin == nullptr || command.isBoss)
        return;
    const auto* smith = ctx.Find<GunSmith::GunSmithModel>();
    if (smith == nullptr || !smith->IsUnlocked())
        return;
    Core::KeyBin<LootCase::LootCaseModel*>& models = *cases->itemsBin;
    for (int32_t i = 0; i < models.iteration.length; ++i) {
        LootCase::LootCaseModel& lootCase = *Core::GetByIndex(models, i);
        if (!lootCase.CanDrop())
            continue;
        lootCase.Drop(ctx);
        Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateLootCaseAction(
                                        lootCase.Key(), LootCase::LootCaseAnalyticsActions::DROP, ctx));
        // The case has been dropped and reported by now, so an empty view key leaves out only the
        // spawn in the world.
        if (lootCase.staticData->worldDropViewKey.empty())
            continue;
        WorldDrops::SpawnWorldDropCommand spawn;
        spawn.key = lootCase.staticData->worldDropViewKey;
        spawn.lootCaseKey = std::string(lootCase.Key());
        spawn.position = command.position;
        Core::ExecuteImmediate(ctx, std::move(spawn));
    }
}

}  // namespace

void ItemDropCommandRunner::Run(ItemDropCommand command, Core::GameContext& ctx) {
    Core::Execute(ctx, Collect(std::move(command), ctx));
}

ResourceDrops::ResourceDropCommand ItemDropCommandRunner::Collect(ItemDropCommand command,
                                                                  Core::GameContext& ctx) {
    if (command.drop == nullptr)
        command.drop = ResourceDrops::ResourceDropCommand::RentDrop();
    // Read once, so that all sources of a kill are judged by, and stamped with, the same second.
    const int64_t now = Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow());
    const int32_t resMult = Game::CheatVariables::Current().resMult;
    bool dropped = false;
    Core::KeyBin<ItemDropModel*>& models = ctx.GetKeyBin<ItemDropModel*>();
    for (int32_t i = 0; i < models.iteration.length; ++i) {
        ItemDropModel& model = *Core::GetByIndex(models, i);
        if (!ShouldDrop(model, ctx, command.district, command.isBoss, now))
            continue;
        dropped = true;
        // ShouldDrop was asked once, so the multiplier repeats the reward but not the counting or
        // the spent charge. A multiplier of 5 draws five rewards for one counted drop, and empty
        // ones are left out.
        for (int32_t n = 0; n < resMult; ++n)
            if (Game::Reward reward = GetReward(model, command.district, ctx, &DrawUniform))
                Core::Add(*command.drop, std::move(reward));
    }
    DropLootCases(ctx, command);
    DropTally& tally = *ctx.Get<DropTally>();
    tally.kills += 1;
    // Has to come before the list is moved into the result below. The caller's own drops are
    // tallied too.
    for (int32_t i = 0; i < command.drop->length; ++i)
        if (const Game::Reward& reward = command.drop->data[i])
            tally.dropped[reward->Key()] += reward->Amount();
    ResourceDrops::ResourceDropCommand drop;
    drop.position = command.position;
    drop.drop = std::move(command.drop);
    // A multiplier of 10 still drops normally and 11 drops at once, but only if a source dropped;
    // the caller's own rewards do not count for this.
    drop.instantly = dropped && resMult > 10;
    return drop;
}

void ItemDropProcessSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
}

void ItemDropProcessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::KeyBin<ItemDropModel*>& models = gameContext->GetKeyBin<ItemDropModel*>();
    for (int32_t i = 0; i < models.iteration.length; ++i) {
        ItemDropModel& model = *Core::GetByIndex(models, i);
        // The two timers are independent: charges are measured from lastDrop, the refresh from
        // lastRefresh.
        RefreshCharges(model, vars.totalSeconds);
        if (NeedRefresh(model, vars.totalSeconds))
            Refresh(model, vars.totalSeconds);
    }
}

}  // namespace Orvane::Features::ItemDrop
