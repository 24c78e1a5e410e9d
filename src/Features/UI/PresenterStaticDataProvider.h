#pragma once

#include <string>
#include <vector>

#include "Core/Providers/DataProvider.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::UI {

class BasePresenter;

// Initialises the designer's presenters and registers each under its window key, in list order.
// Designer data: {"presenters": [presenter asset key or null, ...]}; the presenter assets are
// {"type": presenter class, "key": window key}.
class PresenterStaticDataProvider final : public Core::DataProvider {
public:
    // Null for an empty entry.
    std::vector<BasePresenter*> presenters;
    // The provider asset's name, for the log.
    std::string name;

    // Throws Engine::AssetError for an entry that is neither an asset key nor null.
    void ReadData(const Engine::AssetNode& asset);
    // Completes at once. An empty entry is logged and skipped; a key already registered keeps its first
    // presenter.
    Engine::Task<void> Provide(Core::GameContext& gameContext) override;
};

}  // namespace Orvane::Features::UI
