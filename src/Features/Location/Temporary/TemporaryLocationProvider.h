#pragma once

#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Handle.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Location/EnemySpawnDataProxy.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/RenderSettingsSo.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Location {

// Loads the city: its template, its ambient light, the spawn configs of its districts' spawn records,
// and publishes itself, with the player's first respawn point.
class TemporaryLocationProvider final : public Core::DataProvider {
public:
    class LocationViewAsset : public Core::ComponentReference<LocationView> {
    public:
        LocationViewAsset() = default;
        explicit LocationViewAsset(std::string templateKey)
            : Core::ComponentReference<LocationView>(std::move(templateKey)) {}
    };

    LocationViewAsset locationViewAsset;
    RenderSettingsSo renderSettingsSo;
    // The city as loaded (nullptr before); Instance() also knows whether the scene has destroyed it since.
    LocationView* locationInstance = nullptr;
    // One per spawn record not skipped, districts and records in order; filled by Provide.
    std::vector<Enemies::EnemySpawnConfig> spawns;
    std::vector<DistrictSpawnDataProxy> districtSpawns;
    // Key of the progression timeline asset.
    std::string subsystem;

    // {"locationViewAsset": template key, "renderSettingsSo"?: {...}, "districtSpawns"?: [district],
    // "subsystem"?}.
    void ReadData(const Engine::AssetNode& node);
    // A template that is missing or has no location view fails the task, and with it the start-up.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // Each action point of the city is made live and published in the bin of ActionPoint, the first time
    // only; the points leave the bin with the city.
    void InitActionPoints(Core::GameContext& ctx);

    // The loaded city while it lives.
    LocationView* Instance() const { return instance_.Get(); }

    // The spawn config of one record, as the location lists it in district `district`.
    static Enemies::EnemySpawnConfig CreateConfig(const EnemySpawnDataProxy& record, int32_t district);

private:
    Engine::Handle<LocationView> instance_;
    Core::Publications publications_;
    Core::Publications actionPoints_;
};

}  // namespace Orvane::Features::Location
