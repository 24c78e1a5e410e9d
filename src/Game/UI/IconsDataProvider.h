#pragma once

#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Game/UI/KitNamespace.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Game::UI {

// The designers' icon list: {"data": [{"key", "sprite"}, ...]}.
struct IconsData {
    std::vector<StatefulUISupport::IconData> data;

    static IconsData Read(const Engine::AssetNode& node);
};

// Fills the icon registry (the context's key bin of IconData) from the icon asset at start-up. Designer
// data: {"type": "IconsDataProvider", "asset": icon asset key}.
class IconsDataProvider final : public Core::DataProvider {
public:
    std::string asset;
    // The loaded asset; null before Provide and after Dispose.
    IconsData* data = nullptr;

    void ReadData(const Engine::AssetNode& node);
    // Adds every icon in list order under the hash of its key (a key given twice keeps its first sprite)
    // and publishes the provider. An asset that does not load as an icon list fails the task.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    // Lets go of the asset and empties the registry.
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Game::UI
