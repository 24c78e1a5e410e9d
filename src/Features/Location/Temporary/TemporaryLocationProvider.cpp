/*
 * Brings the city into the scene and takes it out again. ReadData stores the description, and
 * Provide turns it into a live template copy, ambient light, spawn configs and the shared data
 * that other features read. InitActionPoints comes after Provide, as it does nothing without a
 * city. Dispose withdraws what was shared and then destroys the city's object.
 */
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

#include <stdexcept>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/BossesMap/LocationBosses.h"
#include "Features/Character/IRespawn.h"
#include "Features/Location/ActionPoint.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/PlayableResources/PlayableResourceSubsystems.h"
#include "Game/Keys/EnemySpawnKeys.h"

namespace Orvane::Features::Location {

void TemporaryLocationProvider::ReadData(const Engine::AssetNode& node) {
    locationViewAsset = LocationViewAsset(node.String("locationViewAsset"));
    // A missing or null field keeps the default settings, which Provide applies all the same.
    if (const auto settings = node.OptionalField("renderSettingsSo");
        settings.has_value() && !settings->IsNull())
        renderSettingsSo = RenderSettingsSo::Read(*settings);
    districtSpawns = node.OptionalList("districtSpawns", &DistrictSpawnDataProxy::Read);
    subsystem = node.OptionalString("subsystem").value_or("");
}

Enemies::EnemySpawnConfig TemporaryLocationProvider::CreateConfig(const EnemySpawnDataProxy& record,
                                                                  int32_t district) {
    Enemies::EnemySpawnConfig config;
    config.key = record.key;
    config.position = record.position;
    config.view = record.view;
    config.amount = record.amount;
    config.damage = record.damage;
    config.attackRange = record.attackRange;
    config.hp = record.hp;
    config.cooldown = record.cooldown;
    config.cooldownDailyKillIncrement = record.cooldownDailyKillIncrement;
    config.cooldownPerEach = record.cooldownPerEach;
    config.withoutHpBar = record.withoutHpBar;
    config.drop = record.drop;
    // Points into the record and does not copy it, so the record must outlive the config and stay
    // in place. Provide passes records held in districtSpawns; changing that list while the
    // configs are in use would leave this pointer dangling.
    config.archetype = record.archetype.has_value() ? &*record.archetype : nullptr;
    config.size = record.size;
    config.regen = record.regen;
    config.aggroRange = record.aggroRange;
    config.isStationary = record.isStationary;
    config.quest = record.quest;
    config.boss = record.boss;
    config.autoTarget = record.autoTarget;
    config.scale = record.scale;
    config.special = record.special;
    config.showTimer = record.showTimer;
    config.optimumTime = record.optimumTime;
    // The district that lists the record, not the record's own field.
    config.district = district;
    config.isDummy = record.key == Keys::EnemySpawnKeys::DUMMY;
    // Without the flag the config keeps its default guards, whatever the record lists.
    if (record.hasGuards)
        config.guardingSpawners = record.guardingSpawners;
    // The record's weapon tier is not carried over: city spawners fight at tier 0.
    config.weaponTier = 0;
    return config;
}

Engine::Task<void> TemporaryLocationProvider::Provide(Core::GameContext& ctx) {
    const std::string key = co_await locationViewAsset.LoadAssetAsync();
    Engine::GameObject* copy = Engine::Templates::Instantiate(key);
    LocationView* view = copy->GetComponent<LocationView>();
    // The copy already exists in the scene, so it has to be removed before throwing. Nothing has
    // been published or stored at this point, so there is no more to undo.
    if (view == nullptr) {
        Engine::DestroyImmediate(copy);
        throw std::logic_error("The template \"" + key + "\" has no location view");
    }
    locationInstance = view;
    instance_ = view;
    renderSettingsSo.Apply();

    // Cleared first, so that providing again does not list the spawns twice. The repository's Init
    // passes the addresses of these elements to its spawn models, so the vector must not be
    // refilled or resized while those are in use.
    spawns.clear();
    for (const DistrictSpawnDataProxy& district : districtSpawns)
        for (const EnemySpawnDataProxy& record : district.enemySpawnsData)
            if (!record.skip)
                spawns.push_back(CreateConfig(record, district.i));

    publications_.Slot<TemporaryLocationProvider>(ctx, this);
    // What the destructibles and the minimap read of the city.
    ctx.Get<PlayableResources::LocationResources>()->resources = view->resources;
    ctx.Get<BossesMap::LocationBosses>()->figures = view->bossCore;
    const MinimapRect& area = view->minimapData.size;
    ctx.Get<Minimap::MinimapWorld>()->size = {area.x, area.y, area.width, area.height};
    if (view->spawnPosition != nullptr)
        publications_.ToBin(ctx.GetBin<Character::IRespawn*>(), view->spawnPosition);
    co_await Engine::NextFrame();
}

void TemporaryLocationProvider::InitActionPoints(Core::GameContext& ctx) {
    LocationView* city = Instance();
    // A filled actionPoints_ marks the work as done. If no record held a point it stays empty, and
    // the next call walks the list again.
    if (city == nullptr || !actionPoints_.Empty())
        return;
    for (const ActionPointProxyData& record : city->actionPoints) {
        if (record.actionPoint == nullptr)
            continue;
        // Initialised before it is published, so readers of the bin do not meet a point without
        // its context.
        record.actionPoint->Init(ctx);
        actionPoints_.ToBin(ctx.GetBin<ActionPoint*>(), record.actionPoint);
    }
}

// Also copes with a city that was not provided or has already gone: the shared lists are cleared
// only if found, and the object is destroyed only if its handle still gives it.
void TemporaryLocationProvider::Dispose(Core::GameContext& ctx) {
    if (auto* placements = ctx.Find<PlayableResources::LocationResources>())
        placements->resources.clear();
    if (auto* bosses = ctx.Find<BossesMap::LocationBosses>())
        bosses->figures.clear();
    // The published respawn point and action points came from the city, so they leave the bins
    // before its object is destroyed; the other order could leave dangling pointers there.
    actionPoints_.Withdraw();
    publications_.Withdraw();
    if (locationViewAsset.RuntimeKeyIsValid())
        if (LocationView* alive = instance_.Get())
            Engine::Destroy(&alive->gameObject());
    locationInstance = nullptr;
    instance_.Reset();
}

}  // namespace Orvane::Features::Location
