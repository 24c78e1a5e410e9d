/*
 * Runs the commands that create, restyle and remove markers. Creation takes a marker from the
 * pool, styles it from the pictogram table and registers it under the element's key; an update
 * finds it again by that key. Removal touches just the element bin and leaves the marker to
 * MinimapSubsystem's callback.
 */
#include "Features/Minimap/Private/MapElementCommands.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Minimap/Private/IMapElement.h"
#include "Features/Minimap/Private/MapElement.h"

namespace Orvane::Features::Minimap {

namespace {
// `cached` refers to the runner's own member, so a table that was absent at OnStart is looked up
// again here, and once found it is kept.
const PictogramsConfig& Pictograms(const PictogramsConfig*& cached, Core::GameContext& ctx) {
    if (cached == nullptr)
        cached = ctx.Find<PictogramsConfig>();
    if (cached == nullptr)
        throw std::logic_error("The minimap has no pictograms");
    return *cached;
}

MinimapView& FirstView(const Core::Bin<MinimapView*>& views) {
    MinimapView* view = Core::Instance(views);
    if (view == nullptr)
        throw std::logic_error("There is no minimap view");
    return *view;
}

// The marker's icon, scale, colour and turning from `data`, with the colour given when it overrides.
void Style(MapElement& marker, const PictogramData& data, const std::string& iconKey,
           const Engine::Color& color, StatefulUISupport::IconRegistry& icons) {
    const Engine::Sprite* sprite = StatefulUISupport::GetIcon(icons, iconKey);
    // An unknown icon key clears the sprite, so a pooled marker does not show the icon of its
    // previous element.
    marker.icon->sprite = sprite != nullptr ? sprite->path : std::string();
    // The scale is uniform: 0.5 shows the 24-unit marker at 12.
    marker.Transform().SetLocalScale(Engine::Vector3(data.scale));
    marker.icon->color = color;
    marker.rotate = data.rotate;
}
}  // namespace

void CreateMapElementCommandRunner::OnStart(Core::GameContext& ctx) {
    elements = &ctx.GetBin<IMapElement*>();
    views = &ctx.GetBin<MinimapView*>();
    pictograms = ctx.Find<PictogramsConfig>();
    icons = &ctx.GetKeyBin<StatefulUISupport::IconData*>();
    markers = &ctx.GetKeyBin<MapElement*>();
}

void CreateMapElementCommandRunner::Run(CreateMapElementCommand command, Core::GameContext& ctx) {
    // A command can arrive before OnStart has run; the null pointer shows that the bins are not
    // fetched yet.
    if (elements == nullptr)
        OnStart(ctx);
    // The pictogram and the view are resolved first because either can throw, and at this point no
    // marker has been taken from the pool.
    const PictogramData& data = PictogramOf(Pictograms(pictograms, ctx), command.pictogramType);
    MinimapView& view = FirstView(*views);
    MapElement* marker =
        Core::CreatePooled<MapElement>(ctx, data.staticElement ? view.staticElements : view.elementsRoot);
    Style(*marker, data, command.overrideIcon ? command.iconKey : data.icon,
          command.overrideColor ? command.color : data.color, *icons);
    // The marker is registered before its element, so an element found in the bin already has a
    // marker to look up.
    Core::Add(*markers, MarkerKey(*command.mapElement), marker);
    Core::Add(*elements, command.mapElement);
    marker->gameObject().SetActive(true);
    // Hiding switches off just the image. The object stays active and MinimapSubsystem goes on
    // placing it, so it is in the right spot when shown.
    marker->icon->SetEnabled(!command.hiddenByDefault);
}

void CreateMapElementCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    // The pointers are still null if neither OnStart nor Run was called.
    if (elements != nullptr)
        Core::Dispose(*elements);
    if (views != nullptr)
        Core::Dispose(*views);
    if (markers != nullptr)
        Core::Dispose(*markers);
}

void UpdateMapElementCommandRunner::OnStart(Core::GameContext& ctx) {
    views = &ctx.GetBin<MinimapView*>();
    pictograms = ctx.Find<PictogramsConfig>();
    icons = &ctx.GetKeyBin<StatefulUISupport::IconData*>();
    markers = &ctx.GetKeyBin<MapElement*>();
}

void UpdateMapElementCommandRunner::Run(UpdateMapElementCommand command, Core::GameContext& ctx) {
    if (markers == nullptr)
        OnStart(ctx);
    MapElement* marker = nullptr;
    if (!Core::TryGet(*markers, MarkerKey(*command.mapElement), marker) || marker == nullptr)
        throw std::logic_error("The map element to update has no marker");
    const PictogramData& data = PictogramOf(Pictograms(pictograms, ctx), command.type);
    // The pictogram's own icon and colour are used, so overrides from the create command do not
    // survive an update.
    Style(*marker, data, data.icon, data.color, *icons);
    marker->icon->SetEnabled(!command.hide);
}

void UpdateMapElementCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    if (views != nullptr)
        Core::Dispose(*views);
    if (markers != nullptr)
        Core::Dispose(*markers);
}

void RemoveMapElementCommandRunner::Run(RemoveMapElementCommand command, Core::GameContext& ctx) {
    // The marker's key must still be registered at this moment, since the removal callback uses it
    // to find the marker.
    Core::Remove(ctx.GetBin<IMapElement*>(), command.mapElement);
}

}  // namespace Orvane::Features::Minimap
