/*
 * Owns the bike's model and balance and joins them to the save record and the config. Setup has to
 * run before Init, which hands the created record to the model. Init publishes the repository only
 * once the model is complete, and Dispose withdraws it.
 */
#include "Features/Mounts/MountRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Features/Mounts/Private/MountConsoleCommands.h"

namespace Orvane::Features::Mounts {

MountRepository::MountRepository() = default;
MountRepository::~MountRepository() {
    MountConsoleCommands::Remove(*this);
}

void MountRepository::Setup(Core::DataModel& root) {
    root.Create(data, MountDataKey);
}

void MountRepository::Init(Core::GameContext& ctx) {
    mountConfig = ctx.Find<MountConfig>();
    if (mountConfig == nullptr) {
        // With an empty config the model still works: no upgrades, tier 1 and no stats.
        emptyConfig_ = std::make_unique<MountConfig>();
        mountConfig = emptyConfig_.get();
    }
    model = std::make_unique<MountModel>();
    balance_ = std::make_unique<MountBalance>();
    balance_->Init(ctx);
    // Set before InitTierStats, whose first tier computation reports a change only when it has a
    // context.
    model->gameContext = &ctx;
    model->Init(data, mountConfig, balance_.get());
    model->InitStats();
    model->InitTierStats();
    publications_.Slot<Game::IMountState>(ctx, this);
    MountConsoleCommands::Add(*this, ctx);
}

void MountRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

void MountRepository::MarkGotFromOffer() {
    if (data == nullptr)
        return;
    // The flag leaves the level sum alone, so TierProgress would not notice the change; hence the
    // explicit UpdateStats.
    data->gotFromOffer->Value(true);
    // The collision damage follows the offer's curve from now on.
    if (model != nullptr)
        model->UpdateStats();
}

void MountRepository::Set(std::span<const SimulationMountUpgradeData> simulationMountData) {
    if (model == nullptr)
        return;
    // Unknown keys are skipped, and levels are written as given, without TryUpgrade's cap check or
    // payment.
    for (const SimulationMountUpgradeData& entry : simulationMountData)
        if (MountUpgradeModel* upgrade = model->Upgrade(entry.key))
            upgrade->data->level->Value(entry.level);
}

}  // namespace Orvane::Features::Mounts
