#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Features/Location/CommonProxiesData.h"
#include "Features/PlayableResources/PlayableResourceConfig.h"

namespace Orvane::Engine {
class AssetNode;
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Location {

class LocationDistrict;

// The root of the city: the placement record of every object that features bring to life, and its
// districts.
class LocationView final : public Engine::Component {
public:
    // Key of the progression timeline asset.
    std::string simulationData;
    Character::InitialRespawn* spawnPosition = nullptr;
    std::vector<PlayableResources::ResourceProxyData> resources;
    std::vector<BusinessProxyData> businesses;
    std::vector<FreshBusinessProxyData> freshBusinesses;
    TrainingProxyData training;
    EliteTrainingProxyData eliteTraining;
    ExpensiveTrainingProxyData expensiveTraining;
    Engine::GameObject* healingArea = nullptr;
    HouseProxyData houseProxyData;
    GunSmithProxyData gunSmithProxyData;
    MinimapProxyData minimapData;
    std::vector<NPCProxyData> npcs;
    std::vector<ActionPointProxyData> actionPoints;
    std::vector<GatesProxyData> gates;
    std::vector<Engine::GameObject*> cars;
    Engine::GameObject* bigGoalNpc = nullptr;
    Engine::GameObject* heistQuestNPC = nullptr;
    Engine::GameObject* heistCore = nullptr;
    Engine::GameObject* workshopCore = nullptr;
    std::vector<Engine::GameObject*> bossCore;
    Engine::GameObject* laboratoryCore = nullptr;
    Engine::GameObject* laboratoryDungeonCore = nullptr;
    Engine::GameObject* laboratoryQuestNPC = nullptr;
    Engine::GameObject* mansionTeleportCore = nullptr;
    Engine::GameObject* itemsMergeCore = nullptr;
    Engine::Transform* bikeSpawn = nullptr;
    Engine::GameObject* gunStoreCore = nullptr;
    Engine::GameObject* mountGarageCore = nullptr;
    std::vector<BirdTriggerProxyData> birdTriggers;
    std::vector<LocationDistrict*> locationDistricts;
    // The scenery between them: the blocks the streets leave, buildings (walked round) and props.
    size_t blocks = 0;
    std::vector<Engine::GameObject*> sceneryBuildings;
    std::vector<Engine::GameObject*> props;
};

// The children of a placed building holding its dressing by state: shown while it is locked, and while
// it is unlocked (inactive until its feature brings it to life).
inline constexpr const char* LockedDressing = "Locked";
inline constexpr const char* UnlockedDressing = "Unlocked";
// The child of a placed gate that blocks the street while the gate is closed.
inline constexpr const char* GateObstacle = "Obstacle";

// The template of the city, built from the placements of the asset "Location/City".
inline constexpr const char* CityTemplate = "Location/City";
inline constexpr const char* CityAsset = "Location/City";
void BuildCity(Engine::GameObject& root);

// Builds a location under `root` from a placement asset: a LocationView on the root, a child per district
// and per placed object (inside the district whose box holds it, so that it is culled with it), each with
// its look. Bad designer data throws the asset error naming the field.
void BuildLocation(Engine::GameObject& root, const Engine::AssetNode& node);

}  // namespace Orvane::Features::Location
