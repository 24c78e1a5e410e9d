/*
 * Registers itself in the context as a runner of LoadDataCommand until it is disposed, and answers
 * the command by loading the save file into the tree the provider already points to.
 */
#include "Core/Saving/PersistantDataModule.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Saving/GameDataProvider.h"

namespace Orvane::Core {

void PersistantDataModule::Init(GameContext& ctx) {
    publications_.ToBin(ctx.GetBin<ICommandRunner<LoadDataCommand>*>(), this);
}

void PersistantDataModule::Dispose(GameContext&) {
    publications_.Withdraw();
}

void PersistantDataModule::Run(LoadDataCommand, GameContext& ctx) {
    GameDataProvider& provider = GameDataProvider::From(ctx);
    provider.Load(*provider.gameData);
}

}  // namespace Orvane::Core
