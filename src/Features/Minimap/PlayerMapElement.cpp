/*
 * Turns requests for markers into the minimap's commands. The functions that return bool run their
 * command at once and report false while no minimap view exists; the Queue functions hand theirs
 * to Core::Execute and report nothing. The element's address travels in the command and then stays
 * in the element bin, so an element must be removed with RemoveMapElement before it is destroyed.
 */
#include "Features/Minimap/PlayerMapElement.h"

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/Minimap/Private/MapElementCommands.h"

namespace Orvane::Features::Minimap {

namespace {

// The overrides stay off and the marker is shown, as the command's defaults say, unless the caller
// changes them.
CreateMapElementCommand MarkerOf(IMapElement& element, PictogramType pictogram) {
    CreateMapElementCommand command;
    command.mapElement = &element;
    command.pictogramType = pictogram;
    return command;
}

// The marker given at once; false, giving none, while no minimap is there to show it.
bool CreateNow(Core::GameContext& ctx, const CreateMapElementCommand& command) {
    // The command runner throws when there is no view, so this test turns that case into a plain
    // false.
    if (ctx.GetBin<MinimapView*>().elems.length == 0)
        return false;
    Core::ExecuteImmediate(ctx, command);
    return true;
}

// A building's marker: its pictogram, no colour of its own, shown from the start. An icon key is named
// only, not overriding: the pictogram's own icon shows.
void QueueBuildingMapElement(Core::GameContext& ctx, IMapElement& element, PictogramType pictogram,
                             const std::string& iconKey = {}) {
    CreateMapElementCommand command = MarkerOf(element, pictogram);
    command.iconKey = iconKey;
    // No view is checked for here; the runner throws if there is still none when the command runs.
    Core::Execute(ctx, command);
}

}  // namespace

bool CreatePlayerMapElement(Core::GameContext& ctx, IMapElement& element) {
    return CreateNow(ctx, MarkerOf(element, PictogramType::Player));
}

bool CreateMountMapElement(Core::GameContext& ctx, IMapElement& element) {
    return CreateNow(ctx, MarkerOf(element, PictogramType::Mount));
}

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
    // GunSmith covers what the two tests below leave over. A Mount shop gets the same pictogram
    // type as a parked mount from CreateMountMapElement.
    PictogramType type = PictogramType::GunSmith;
    if (pictogram == ShopPictogram::Workshop)
        type = PictogramType::Workshop;
    else if (pictogram == ShopPictogram::Mount)
        type = PictogramType::Mount;
    QueueBuildingMapElement(ctx, element, type, iconKey);
}

bool CreateUnitMapElement(Core::GameContext& ctx, IMapElement& element, UnitPictogram pictogram,
                          const Engine::Color* color) {
    CreateMapElementCommand command = MarkerOf(
        element, pictogram == UnitPictogram::Resource ? PictogramType::Resource : PictogramType::Enemy);
    // The colour is copied into the command, so the pointer need not outlive this call. Null
    // leaves the override off, and the runner takes the pictogram's colour.
    if (color != nullptr) {
        command.overrideColor = true;
        command.color = *color;
    }
    return CreateNow(ctx, command);
}

bool CreateSpawnMapElement(Core::GameContext& ctx, IMapElement& element) {
    CreateMapElementCommand command = MarkerOf(element, PictogramType::Spawn);
    // Without this flag the runner would ignore the icon key.
    command.overrideIcon = true;
    command.iconKey = "GunToken";
    return CreateNow(ctx, command);
}

void UpdateSpawnMapElement(Core::GameContext& ctx, IMapElement& element, bool hide) {
    // The runner throws if the element has no marker, so CreateSpawnMapElement must have returned
    // true first. Restyling also replaces the icon given at creation with the pictogram's own.
    Core::ExecuteImmediate(ctx, UpdateMapElementCommand{{}, &element, PictogramType::Spawn, hide});
}

void RemoveMapElement(Core::GameContext& ctx, IMapElement& element) {
    Core::ExecuteImmediate(ctx, RemoveMapElementCommand{{}, &element});
}

}  // namespace Orvane::Features::Minimap
