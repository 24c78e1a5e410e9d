#include "Features/Minimap/PlayerMapElement.h"

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/Minimap/Private/MapElementCommands.h"

namespace Orvane::Features::Minimap {

bool CreatePlayerMapElement(Core::GameContext& ctx, IMapElement& element) {
    if (ctx.GetBin<MinimapView*>().elems.length == 0)
        return false;
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = PictogramType::Player;
    Core::ExecuteImmediate(ctx, command);
    return true;
}

namespace {

// A building's marker: its pictogram, no icon or colour of its own, shown from the start.
void QueueBuildingMapElement(Core::GameContext& ctx, IMapElement& element, PictogramType pictogram) {
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = pictogram;
    Core::Execute(ctx, command);
}

}  // namespace

void QueueGateMapElement(Core::GameContext& ctx, IMapElement& element) {
    QueueBuildingMapElement(ctx, element, PictogramType::Gate);
}

void QueueTrainingMapElement(Core::GameContext& ctx, IMapElement& element) {
    QueueBuildingMapElement(ctx, element, PictogramType::Training);
}

void RemoveMapElement(Core::GameContext& ctx, IMapElement& element) {
    Core::ExecuteImmediate(ctx, RemoveMapElementCommand{{}, &element});
}

}  // namespace Orvane::Features::Minimap
