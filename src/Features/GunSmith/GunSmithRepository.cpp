/*
 * Sets up the smith's model and makes it reachable: the base class's Init comes first, then
 * Populate, and only then is the model published, under two types.
 */
#include "Features/GunSmith/GunSmithRepository.h"

#include "Features/GunSmith/Private/GunSmithConsoleCommands.h"

namespace Orvane::Features::GunSmith {

// Runs while the base class and its model still exist, so the commands outlast Dispose.
GunSmithRepository::~GunSmithRepository() {
    GunSmithConsoleCommands::Remove(*this);
}

void GunSmithRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    model->Populate();
    publications_.Slot<GunSmithModel>(ctx, model.get());
    publications_.Slot<Game::IGunSmithLevel>(ctx, model.get());
    GunSmithConsoleCommands::Add(*this, ctx);
}

void GunSmithRepository::Dispose(Core::GameContext& ctx) {
    publications_.Withdraw();
    SingleRepository::Dispose(ctx);
}

// The snapshot's names are shifted: its tier is the smith's level, its level the roll level.
void GunSmithRepository::Set(const SimulationGunStoreData& simulationData) {
    data->level->Value(simulationData.tier);
    data->rollStartRarity->Value(simulationData.level);
    data->rollExp->Value(simulationData.exp);
    data->rollTotalExp->Value(simulationData.totalExp);
}

}  // namespace Orvane::Features::GunSmith
