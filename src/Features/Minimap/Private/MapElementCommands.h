#pragma once

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Engine/UI/Color.h"
#include "Features/Minimap/Private/MinimapConfig.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::Minimap {

class IMapElement;
class MapElement;
class MinimapView;

struct CreateMapElementCommand : Core::ICommand {
    IMapElement* mapElement = nullptr;
    PictogramType pictogramType = PictogramType::Player;
    bool overrideIcon = false;
    std::string iconKey;
    bool overrideColor = false;
    bool hiddenByDefault = false;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct UpdateMapElementCommand : Core::ICommand {
    IMapElement* mapElement = nullptr;
    PictogramType type = PictogramType::Player;
    bool hide = false;
};

struct RemoveMapElementCommand : Core::ICommand {
    IMapElement* mapElement = nullptr;
};

// Gives an element its marker, styled from its pictogram (or the command's icon and colour), on the
// static or the moving layer of the minimap.
class CreateMapElementCommandRunner final : public Core::CommandRunnerSubsystem<CreateMapElementCommand>,
                                            public Core::IStart {
public:
    Core::Bin<IMapElement*>* elements = nullptr;
    Core::Bin<MinimapView*>* views = nullptr;
    const PictogramsConfig* pictograms = nullptr;
    StatefulUISupport::IconRegistry* icons = nullptr;
    Core::KeyBin<MapElement*>* markers = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    // Throws for a pictogram type without data and when there is no minimap view.
    void Run(CreateMapElementCommand command, Core::GameContext& ctx) override;
    void Dispose() override;
};

// Restyles an element's marker from another pictogram and shows or hides it; its layer stays.
class UpdateMapElementCommandRunner final : public Core::CommandRunnerSubsystem<UpdateMapElementCommand>,
                                            public Core::IStart {
public:
    Core::Bin<MinimapView*>* views = nullptr;
    const PictogramsConfig* pictograms = nullptr;
    StatefulUISupport::IconRegistry* icons = nullptr;
    Core::KeyBin<MapElement*>* markers = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    // Throws for an element without a marker and for a pictogram type without data.
    void Run(UpdateMapElementCommand command, Core::GameContext& ctx) override;
    void Dispose() override;
};

// Takes the element out of the element bin; the minimap then returns its marker to the pool.
class RemoveMapElementCommandRunner final : public Core::CommandRunnerSubsystem<RemoveMapElementCommand> {
public:
    void Run(RemoveMapElementCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Minimap
