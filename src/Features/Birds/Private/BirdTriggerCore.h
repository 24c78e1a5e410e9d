#pragma once

#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Features/Birds/Private/Bird.h"

namespace Orvane::Features::Birds {

// A flock of birds sitting at one place of the city. It takes off when the player comes near and comes back
// once the player has gone and the birds have been away long enough.
class BirdTriggerCore final : public Engine::Component {
public:
    // The flock's birds, children of its object.
    std::vector<Bird*> birds;
    BirdSettings birdSettings;
    // Engine time of the last take-off.
    double lastResetTime = 0.0;
    bool IsTriggered = false;

    float TriggerRadius() const { return birdSettings.triggerRadius; }
    float ReturnRadius() const { return birdSettings.returnRadius; }
    double TimeSinceTrigger() const;

    // Every bird rests on its perch.
    void Init();
    // Every bird flies off away from `position`, where the player stands.
    void TriggerFlock(const Engine::Vector3& position);
    // Every bird flies back.
    void ResetFlock();
};

}  // namespace Orvane::Features::Birds
