#pragma once

#include <string>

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
// Takes the element off the map; its marker goes back to its pool.
void RemoveMapElement(Core::GameContext& ctx, IMapElement& element);

}  // namespace Orvane::Features::Minimap
