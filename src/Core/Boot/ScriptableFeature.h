#pragma once

#include <cstdint>
#include <vector>

#include "Core/Commands/Subsystem.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {

class DataProvider;

// One feature's configuration: the providers and subsystems it brings, in the designers' order. The
// objects are the assets' own (AssetObjects), shared with every other list that names them.
struct ScriptableFeature {
    std::vector<DataProvider*> dataProviders;
    std::vector<Subsystem<>*> subsystems;

    // {"dataProviders": [asset keys], "subsystems": [asset keys]}; either list may be left out.
    static ScriptableFeature Read(const Engine::AssetNode& asset);
};

// A feature's place in an initializer's list. A disabled socket counts towards the loading total but
// runs nothing.
struct ScriptableFeatureSocket {
    bool enabled = false;
    int32_t priority = 0;
    ScriptableFeature* scriptableFeature = nullptr;

    // {"enabled": bool, "priority": int, "scriptableFeature": asset key}.
    static ScriptableFeatureSocket Read(const Engine::AssetNode& socket);
};

}  // namespace Orvane::Core
