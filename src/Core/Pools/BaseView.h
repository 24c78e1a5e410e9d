#pragma once

#include <string>

#include "Core/Pools/IPoolable.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {

// The usual pooled view: a component with its transform at hand and the key of the keyed pool it came
// from (empty for views of unkeyed pools), so that it can be handed back without the caller knowing it.
class BaseView : public Engine::Component, public IPoolable {
public:
    // Set by the template's factory or by a subclass when it wakes; the object's own transform if not.
    Engine::Transform* tr = nullptr;
    std::string key;

    Engine::Transform& Transform() override;
    // Destroys the view's scene object.
    void Dispose() override;
    void OnGet(GameContext& gameContext) override;
    // Parks the view far out of sight.
    void OnReclaim(GameContext& gameContext) override;
};

}  // namespace Orvane::Core
