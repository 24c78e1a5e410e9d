/*
 * Routes save and load commands to the context's game data provider, or, for deferred saves, to
 * its deferred save system. The collaborators are looked up again on every run, so the runners
 * hold no state of their own.
 */
#include "Core/Saving/SaveSubsystems.h"

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/GameData.h"
#include "Core/Saving/DeferredSaveSystem.h"
#include "Core/Saving/GameDataProvider.h"
#include "Engine/Log.h"

namespace Orvane::Core {

void SaveDataSubsystem::Run(SaveDataCommand, GameContext& ctx) {
    Engine::Forget(GameDataProvider::From(ctx).SaveAsync());
}

void ImmediateSaveSubsystem::Run(ImmediateSaveCommand, GameContext& ctx) {
    GameDataProvider::From(ctx).SaveImmediate();
}

void DeferredSaveSubsystem::Run(DeferredSaveCommand, GameContext& ctx) {
    DeferredSaveSystem* system = ctx.Get<DeferredSaveSystem>();
    // A request that comes after disposal is dropped, and no save is made in its place.
    if (!system->isDisposed)
        system->RequestSave();
}

void LoadDataSubsystem::Run(LoadDataCommand, GameContext& ctx) {
    Engine::Log::Info("load data");
    GameData* tree = ctx.Find<GameData>();
    // The provider fills a tree that already exists, so the load stops here without one.
    if (tree == nullptr)
        throw MissingInstanceError("The game context has no GameData: the save file was never provided");
    GameDataProvider::From(ctx).Load(*tree);
}

}  // namespace Orvane::Core
