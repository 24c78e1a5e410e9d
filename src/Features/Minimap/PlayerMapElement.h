#pragma once

#include <string>

#include "Engine/UI/Color.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Minimap {

class IMapElement;

// Gives `element` the player's marker at once, as what the player moves with; false, showing nothing,
// while no minimap is there to show it.
bool CreatePlayerMapElement(Core::GameContext& ctx, IMapElement& element);
// Gives a parked bike its marker, pictogram "Mount", at once; false while no minimap is there.
bool CreateMountMapElement(Core::GameContext& ctx, IMapElement& element);
// Queues the marker of a district gate, its pictogram "Gate", for `element`.
void QueueGateMapElement(Core::GameContext& ctx, IMapElement& element);
// The pictograms of the item shops' buildings.
enum class ShopPictogram { GunSmith, Workshop, Mount };
// Queues the marker of a shop building for `element`, styled from its pictogram; `iconKey` is recorded only.
void QueueShopMapElement(Core::GameContext& ctx, IMapElement& element, ShopPictogram pictogram,
                         const std::string& iconKey = {});
// Queues the marker of a training building (the gym or the advanced training), its pictogram "Training".
void QueueTrainingMapElement(Core::GameContext& ctx, IMapElement& element);
// Queues the marker of a timed business's building, its pictogram "Business".
void QueueBusinessMapElement(Core::GameContext& ctx, IMapElement& element);
// The pictograms of the enemies' units: street enemies, and the stationary ones that stand like props.
enum class UnitPictogram { Enemy, Resource };
// Gives an enemy's unit its marker at once, in `color` when one is given (a boss's bar colour), else in
// its pictogram's; false, showing nothing, while no minimap is there to show it.
bool CreateUnitMapElement(Core::GameContext& ctx, IMapElement& element, UnitPictogram pictogram,
                          const Engine::Color* color = nullptr);
// Gives a spawner's anchor its marker at once, pictogram "Spawn" with the "GunToken" icon; false,
// showing nothing, while no minimap is there to show it.
bool CreateSpawnMapElement(Core::GameContext& ctx, IMapElement& element);
// Restyles a spawner's marker as its pictogram "Spawn" and shows or hides it.
void UpdateSpawnMapElement(Core::GameContext& ctx, IMapElement& element, bool hide);
// Takes the element off the map; its marker goes back to its pool.
void RemoveMapElement(Core::GameContext& ctx, IMapElement& element);

}  // namespace Orvane::Features::Minimap
