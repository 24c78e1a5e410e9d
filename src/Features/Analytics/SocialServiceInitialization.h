#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Analytics {

// Initialises the social service when its scene object is created, then activates the app and turns on
// the advertiser settings.
class SocialServiceInitialization final : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Orvane::Features::Analytics
