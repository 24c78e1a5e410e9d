#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Features::Minimap {

class IMapElement;
class MapElement;
class MinimapView;

// The part of the world the minimap shows, in world x and z. The location publishes it when it loads.
struct MinimapWorld {
    Engine::Rect size;
};

// The loaded location's minimap rectangle; nullptr while no location has given one.
const Engine::Rect* LocationMinimapRect(Core::GameContext& ctx);

// Where world point `p` lies on the map picture `map` (its own rectangle), scaled by `mapScale`.
Engine::Vector2 MapPoint(const Engine::Rect& world, const Engine::Rect& map, const Engine::Vector3& p,
                         float mapScale);
// The heading of a rotation: its y Euler angle, in degrees in [0, 360).
float Yaw(const Engine::Quaternion& rotation);

// Places every marker over the map each frame and scrolls the map so the player's marker stays put; returns
// a removed element's marker to its pool.
class MinimapSubsystem final : public Core::Subsystem<>,
                               public Core::IAwake,
                               public Core::IStart,
                               public Core::IUpdate,
                               public Core::IDisposable,
                               public Core::IOnBinRemoveElem<IMapElement*> {
public:
    float mapScale = 1.0f;
    Engine::Vector2 mapOffset{0.0f};
    Core::Bin<MinimapView*>* views = nullptr;
    Core::Bin<IMapElement*>* elements = nullptr;
    Core::KeyBin<MapElement*>* markers = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnStart(Core::GameContext&) override {}
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
    void OnBinRemoveElem(IMapElement* const& element, int32_t idx) override;
};

}  // namespace Orvane::Features::Minimap
