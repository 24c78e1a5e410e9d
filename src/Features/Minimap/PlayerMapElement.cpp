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

void QueueGateMapElement(Core::GameContext& ctx, IMapElement& element) {
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = PictogramType::Gate;
    Core::Execute(ctx, command);
}

void QueueShopMapElement(Core::GameContext& ctx, IMapElement& element, ShopPictogram pictogram,
                         const std::string& iconKey) {
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType =
        pictogram == ShopPictogram::Workshop ? PictogramType::Workshop : PictogramType::GunSmith;
    // Named, not overriding: the pictogram's own icon shows.
    command.iconKey = iconKey;
    Core::Execute(ctx, command);
}

void RemoveMapElement(Core::GameContext& ctx, IMapElement& element) {
    Core::ExecuteImmediate(ctx, RemoveMapElementCommand{{}, &element});
}

}  // namespace Orvane::Features::Minimap
