#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Character {
class InitialRespawn;
}

namespace Orvane::Features::Location {

class ActionPoint;

// Placement records: each feature finds its scene objects here. A `core` is the placed object (a child
// of the location, living as long as it); a `config` names the feature's designer record by key.
struct BusinessProxyData {
    Engine::GameObject* core = nullptr;
    std::string config;
};

struct FreshBusinessProxyData {
    std::string key;
    Engine::GameObject* core = nullptr;
};

struct TrainingProxyData {
    Engine::GameObject* core = nullptr;
    std::string config;
    std::string key;
};

struct EliteTrainingProxyData {
    Engine::GameObject* core = nullptr;
};

struct ExpensiveTrainingProxyData {
    Engine::GameObject* core = nullptr;
};

struct HouseProxyData {
    std::string cfg;
    Engine::GameObject* core = nullptr;
};

struct GunSmithProxyData {
    std::string cfg;
    Engine::GameObject* core = nullptr;
};

// The rectangle of the city, in world x and z, that the minimap picture covers.
struct MinimapRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct MinimapProxyData {
    MinimapRect size;
};

struct NPCProxyData {
    std::string key;
    Engine::GameObject* npcCore = nullptr;
    // View key.
    std::string view;
};

struct ActionPointProxyData {
    ActionPoint* actionPoint = nullptr;
};

// How the birds of one flock fly off: distances and radii in metres, flight times in seconds (x the
// shortest, y the longest).
struct BirdSettings {
    float maxDistance = 0.0f;
    float minDistance = 0.0f;
    float triggerRadius = 0.0f;
    float returnRadius = 0.0f;
    Engine::Vector2 duration{0.0f};
};

// A flock of birds: where its birds perch, as offsets from the flock's place, and how they fly.
struct BirdTriggerProxyData {
    Engine::GameObject* core = nullptr;
    std::vector<Engine::Vector3> perches;
    BirdSettings settings;
};

struct GatesProxyData {
    std::string key;
    Engine::GameObject* core = nullptr;
};

struct SpawnProxyData {
    Character::InitialRespawn* respawn = nullptr;
};

struct CarProxyData {
    Engine::GameObject* carCore = nullptr;
};

}  // namespace Orvane::Features::Location
