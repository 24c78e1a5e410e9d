#pragma once

#include <string>
#include <vector>

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {

class DataProvider;
class GameContext;
class ScriptableModule;

// The boot's own modules and providers: what must exist before any game node.
struct GlobalInitializer {
    std::vector<ScriptableModule*> modules;
    std::vector<DataProvider*> providers;

    // Init of every module in order, then starts every provider's Provide in order without awaiting
    // it: a provider that fails does so unobserved (logged by the task library) and the boot goes on.
    void Initialize(GameContext& ctx) const;
    // Dispose of every module, then of every provider, in order.
    void Dispose(GameContext& ctx) const;

    // {"modules": [asset keys], "providers": [asset keys]}; either list may be left out.
    static GlobalInitializer Read(const Engine::AssetNode& asset);
};

}  // namespace Orvane::Core
