#pragma once

#include <string>

#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {

// Puts one copy of a scene object template into the scene. Designer data: {"go": template key}.
class GoDataProvider : public DataProvider {
public:
    std::string go;
    Engine::Handle<Engine::GameObject> instance;

    void ReadData(const Engine::AssetNode& node);

    // Throws std::out_of_range for a key with no template; completes one frame after the copy is made.
    Engine::Task<void> Provide(GameContext& ctx) override;
    // Destroys the copy unless the scene already did.
    void Dispose(GameContext& ctx) override;
};

}  // namespace Orvane::Core
