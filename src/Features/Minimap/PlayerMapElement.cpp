#include "Features/Minimap/PlayerMapElement.h"

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/Minimap/Private/MapElementCommands.h"

namespace Orvane::Features::Minimap {

namespace {

bool CreateAtOnce(Core::GameContext& ctx, IMapElement& element, PictogramType pictogram) {
    if (ctx.GetBin<MinimapView*>().elems.length == 0)
        return false;
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = pictogram;
    Core::ExecuteImmediate(ctx, command);
    return true;
}

}  // namespace

bool CreatePlayerMapElement(Core::GameContext& ctx, IMapElement& element) {
    return CreateAtOnce(ctx, element, PictogramType::Player);
}

bool CreateMountMapElement(Core::GameContext& ctx, IMapElement& element) {
    return CreateAtOnce(ctx, element, PictogramType::Mount);
}

namespace {

// A building's marker: its pictogram, no colour of its own, shown from the start. An icon key is named
// only, not overriding: the pictogram's own icon shows.
void QueueBuildingMapElement(Core::GameContext& ctx, IMapElement& element, PictogramType pictogram,
                             const std::string& iconKey = {}) {
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = pictogram;
    command.iconKey = iconKey;
    Core::Execute(ctx, command);
}

}  // namespace

void QueueGateMapElement(Core::GameContext& ctx, IMapElement& element) {
    QueueBuildingMapElement(ctx, element, PictogramType::Gate);
}

void QueueTrainingMapElement(Core::GameContext& ctx, IMapElement& element) {
    QueueBuildingMapElement(ctx, element, PictogramType::Training);
}

void QueueBusinessMapElement(Core::GameContext& ctx, IMapElement& element) {
    QueueBuildingMapElement(ctx, element, PictogramType::Business);
}

void QueueShopMapElement(Core::GameContext& ctx, IMapElement& element, ShopPictogram pictogram,
                         const std::string& iconKey) {
    PictogramType type = PictogramType::GunSmith;
    if (pictogram == ShopPictogram::Workshop)
        type = PictogramType::Workshop;
    else if (pictogram == ShopPictogram::Mount)
        type = PictogramType::Mount;
    QueueBuildingMapElement(ctx, element, type, iconKey);
}

void RemoveMapElement(Core::GameContext& ctx, IMapElement& element) {
    Core::ExecuteImmediate(ctx, RemoveMapElementCommand{{}, &element});
}

}  // namespace Orvane::Features::Minimap
