#pragma once

#include <string>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Business {

class BusinessModel;

// A building of the city on its scene object: where it stands, for its map marker and for the camera
// when it is shown to the player.
class BuildingCore : public Engine::Component {
public:
    // The building's reference position and rotation.
    Engine::Vector3 pos{0.0f};
    Engine::Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};

    Engine::Vector3 Position() const { return pos; }
    Engine::Quaternion Rotation() const { return rot; }
    bool IsPlayer() const { return false; }
};

// The building of one timed business, published in the key bin of BusinessCore by the hash of its key.
class BusinessCore final : public BuildingCore {
public:
    std::string businessKey;
    BusinessModel* model = nullptr;

    void SetModel(BusinessModel* businessModel) { model = businessModel; }
};

}  // namespace Orvane::Features::Business
