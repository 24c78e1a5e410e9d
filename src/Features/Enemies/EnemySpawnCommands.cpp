/*
 * Readies the spawners at start-up: one runner looks up the repository, the other walks the
 * spawner bin and makes an anchor for each spawner that has a config. The anchors are published
 * under the hash of the spawner's key, which is how FindSpawnCore gets them back. The runner owns
 * them and the bin has plain pointers, so an anchor found there must not be used after Dispose.
 */
#include "Features/Enemies/EnemySpawnCommands.h"

#include <algorithm>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Enemies/EnemySpawnRepository.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::Enemies {

void EnemySpawnRepoCommandRunner::Run(EnemySpawnRepoCommand, Core::GameContext& ctx) {
    repository = ctx.Find<EnemySpawnRepository>();
}

void EnemySpawnsInitializeCommandRunner::Run(EnemySpawnsInitializeCommand, Core::GameContext& ctx) {
    Core::KeyBin<EnemySpawnModel*>& spawns = ctx.GetKeyBin<EnemySpawnModel*>();
    for (int32_t i = 0; i < spawns.iteration.length; ++i) {
        EnemySpawnModel& spawn = *Core::GetByIndex(spawns, i);
        const EnemySpawnConfig* config = spawn.staticData;
        if (config == nullptr)
            continue;
        auto core = std::make_unique<EnemySpawnCore>();
        core->Key = config->key;
        core->position = config->position;
        // When publishing fails, the new anchor is destroyed here and the spawner gets no map
        // element.
        if (!publications_.ToKeyBin(ctx.GetKeyBin<EnemySpawnCore*>(), Core::StringHash(config->key),
                                    core.get()))
            continue;
        const bool dropsTokens = std::any_of(config->drop.begin(), config->drop.end(),
                                             [](const auto& drop) { return drop.key == "ItemToken"; });
        if (config->special || dropsTokens) {
            spawn.HasMapElement = true;
            EnsureSpawnMarker(ctx, *core);
        }
        // Moving the unique_ptr leaves the anchor at its address, so the pointers already handed
        // out stay good.
        cores_.push_back(std::move(core));
    }
    ctx_ = &ctx;
}

void EnemySpawnsInitializeCommandRunner::Dispose() {
    // The minimap may outlive the anchors: they leave it first.
    if (ctx_ != nullptr)
        for (const auto& core : cores_)
            if (core->marked)
                Core::Remove(ctx_->GetBin<Minimap::IMapElement*>(),
                             static_cast<Minimap::IMapElement*>(core.get()));
    // The published pointers are withdrawn before the anchors they point to are destroyed.
    publications_.Withdraw();
    cores_.clear();
    ctx_ = nullptr;
    CommandRunnerSubsystem::Dispose();
}

EnemySpawnCore* FindSpawnCore(Core::GameContext& ctx, const std::string& key) {
    EnemySpawnCore* core = nullptr;
    Core::TryGet(ctx.GetKeyBin<EnemySpawnCore*>(), Core::StringHash(key), core);
    return core;
}

bool EnsureSpawnMarker(Core::GameContext& ctx, EnemySpawnCore& core) {
    // A marked anchor is left alone, so repeated calls add no second marker; a failed try can be
    // repeated later.
    if (!core.marked)
        core.marked = Minimap::CreateSpawnMapElement(ctx, core);
    return core.marked;
}

}  // namespace Orvane::Features::Enemies
