/*
 * Copies a template into the scene by its key and holds a handle to the copy until disposal.
 */
#include "Core/Providers/GoDataProvider.h"

#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Core {

void GoDataProvider::ReadData(const Engine::AssetNode& node) {
    go = node.String("go");
}

Engine::Task<void> GoDataProvider::Provide(GameContext&) {
    // Stored before the wait, so Dispose can reach the copy while Provide is suspended.
    instance = Engine::Templates::Instantiate(go);
    co_await Engine::NextFrame();
}

void GoDataProvider::Dispose(GameContext&) {
    Engine::Destroy(instance.Get());
    instance.Reset();
}

}  // namespace Orvane::Core
