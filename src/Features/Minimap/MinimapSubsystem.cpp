/*
 * Turns the world positions of map elements into marker positions on the map picture, frame by
 * frame, and scrolls that picture under the player. OnAwake fetches the shared bins and subscribes
 * to element removal; OnUpdate then pairs each element with its marker through MarkerKey. When an
 * element leaves its bin, OnBinRemoveElem takes the marker out of the key bin and hands it back to
 * the pool.
 */
#include "Features/Minimap/MinimapSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Scene/Transform.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Minimap/Private/IMapElement.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/MinimapConsoleCommands.h"

namespace Orvane::Features::Minimap {

// The result points into the published MinimapWorld, so OnUpdate asks again each frame instead of
// keeping it.
const Engine::Rect* LocationMinimapRect(Core::GameContext& ctx) {
    const MinimapWorld* world = ctx.Find<MinimapWorld>();
    return world != nullptr ? &world->size : nullptr;
}

Engine::Vector2 MapPoint(const Engine::Rect& world, const Engine::Rect& map, const Engine::Vector3& p,
                         float mapScale) {
    // World x and z map to picture x and y; height is ignored. With a world from (0, 0) of size
    // 200 by 200 and a map from (0, 0) of size 320 by 320, x 50 and z 100 give (80, 160) before
    // scaling. Nothing is clamped, and the division needs a world size above zero.
    const Engine::Vector2 m =
        map.min() + (Engine::Vector2(p.x, p.z) - world.min()) * map.size() / world.size();
    return m * mapScale;
}

float Yaw(const Engine::Quaternion& rotation) {
    return Engine::EulerFromQuaternion(rotation).y;
}

void MinimapSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    views = &ctx.GetBin<MinimapView*>();
    elements = &ctx.GetBin<IMapElement*>();
    markers = &ctx.GetKeyBin<MapElement*>();
    // Dispose passes the same interface pointer, so that it unsubscribes the listener registered
    // here.
    Core::SubOnRemove(*elements, static_cast<Core::IOnBinRemoveElem<IMapElement*>*>(this));
    AddMinimapConsoleCommands(ctx, *this);
}

void MinimapSubsystem::OnUpdate(const Core::UpdateVars&) {
    const Engine::Rect* world = LocationMinimapRect(*gameContext);
    // Without the location's rectangle (or with an empty one) there is nothing to map onto.
    if (world == nullptr || world->width <= 0.0f || world->height <= 0.0f)
        return;
    for (int32_t v = 0; v < views->elems.length; ++v) {
        MinimapView& view = *views->elems.data[v];
        const Engine::Rect map = view.map->rect();
        for (int32_t i = elements->elems.length - 1; i >= 0; --i) {
            const IMapElement& element = *elements->elems.data[i];
            MapElement* marker = nullptr;
            // The key is the negated map hash, so hash 3 is looked up as -3. An element without a
            // marker is skipped.
            if (!Core::TryGet(*markers, MarkerKey(element), marker) || marker == nullptr)
                continue;
            const Engine::Vector2 m = MapPoint(*world, map, element.Position(), mapScale);
            marker->rt->SetAnchoredPosition(m + mapOffset);
            // A heading about the world's y axis becomes a negated turn about the map's z axis: 90
            // degrees gives -90. The other branch resets the rotation, because a restyled marker
            // may have stopped turning.
            marker->Transform().SetLocalRotation(
                marker->rotate ? Engine::QuaternionFromEuler({0.0f, 0.0f, -Yaw(element.Rotation())})
                               : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            if (element.IsPlayer()) {
                // The offset is kept between frames: elements visited after the player use this
                // new value, while the player's own marker was placed with the previous one.
                mapOffset = -m;
                view.map->SetAnchoredPosition(-m);
            }
        }
    }
}

void MinimapSubsystem::Dispose() {
    RemoveMinimapConsoleCommands(*this);
    if (elements != nullptr) {
        Core::UnSubOnRemove(*elements, static_cast<Core::IOnBinRemoveElem<IMapElement*>*>(this));
        Core::Dispose(*elements);
    }
    if (markers != nullptr)
        Core::Dispose(*markers);
    if (views != nullptr)
        Core::Dispose(*views);
}

void MinimapSubsystem::OnBinRemoveElem(IMapElement* const& element, int32_t) {
    MapElement* marker = nullptr;
    const int32_t key = MarkerKey(*element);
    if (!Core::TryGet(*markers, key, marker))
        return;
    // The key goes before the marker is reclaimed, so the key bin no longer leads to a pooled
    // marker.
    Core::Remove(*markers, key);
    if (marker != nullptr)
        Core::ReclaimPooled(*gameContext, marker, true);
}

}  // namespace Orvane::Features::Minimap
