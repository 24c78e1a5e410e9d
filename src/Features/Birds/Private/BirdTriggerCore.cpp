/*
 * Passes calls on to each bird and keeps the flag and take-off time by which the flock's return is
 * decided.
 */
#include "Features/Birds/Private/BirdTriggerCore.h"

#include "Engine/Time.h"

namespace Orvane::Features::Birds {

double BirdTriggerCore::TimeSinceTrigger() const {
    return Engine::Time::time() - lastResetTime;
}

void BirdTriggerCore::Init() {
    for (Bird* bird : birds)
        bird->Init(birdSettings);
}

void BirdTriggerCore::TriggerFlock(const Engine::Vector3& position) {
    for (Bird* bird : birds)
        bird->StartMovement(birdSettings, position);
    IsTriggered = true;
    lastResetTime = Engine::Time::time();
}

void BirdTriggerCore::ResetFlock() {
    // Drops before the birds land, so a flock still flying back can be sent off again.
    IsTriggered = false;
    for (Bird* bird : birds)
        bird->Reset();
}

}  // namespace Orvane::Features::Birds
