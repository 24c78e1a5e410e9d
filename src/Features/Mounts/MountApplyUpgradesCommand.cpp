/*
 * Attaches the bike's upgrade modifiers and tier bonuses to the stats they affect. Run finds the
 * bike, does nothing without one, and hands each modifier to Apply, which picks the receiver by
 * target.
 */
#include "Features/Mounts/MountApplyUpgradesCommand.h"

#include "Core/Context/GameContext.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Mounts/MountModel.h"

namespace Orvane::Features::Mounts {

namespace {

void Apply(Core::GameContext& ctx, MountModel& bike, Core::StatModifier& modifier, UpgradeTarget target) {
    const auto type = static_cast<Core::StatType>(modifier.statType);
    switch (target) {
        case UpgradeTarget::Mount:
            bike.AddStatModifier(modifier, type);
            return;
        case UpgradeTarget::Character:
            // Without a player model the modifier is dropped, with no later retry here.
            if (auto* player = ctx.Find<Inventory::PlayerModel>())
                player->AddStatModifier(modifier, modifier.statType);
            return;
        case UpgradeTarget::Business: {
            auto& businesses = ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>();
            // All businesses are given the address of the same modifier object, so it must outlive
            // their use of it, and a change to it concerns them all.
            for (int32_t i = 0; i < businesses.iteration.length; ++i)
                Core::GetByIndex(businesses, i)->GetStat(type).AddModifier(&modifier);
            return;
        }
    }
}

}  // namespace

void MountApplyUpgradesCommandRunner::Run(MountApplyUpgradesCommand, Core::GameContext& ctx) {
    MountModel* bike = MountModel::Of(ctx);
    if (bike == nullptr)
        return;
    for (const auto& upgrade : bike->upgrades)
        Apply(ctx, *bike, *upgrade->statModifier, upgrade->staticData->target);
    // Unlike an upgrade, a tier bonus may come without a modifier and is then skipped.
    for (auto& bonus : bike->tierStatModifiers)
        if (bonus.statModifier != nullptr)
            Apply(ctx, *bike, *bonus.statModifier, bonus.target);
}

}  // namespace Orvane::Features::Mounts
