/*
 * Connects scene components to the game context through one pointer kept in a runtime slot. Init
 * fills the slot, a provider's Start publishes through it and its OnDestroy withdraws through it.
 */
#include "Core/Boot/SceneDataModule.h"

#include <stdexcept>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Core {

namespace {
struct HeldContext {
    GameContext* context = nullptr;
};
}  // namespace

GameContext* SceneDataModule::Context() {
    return Engine::Runtime::Slot<HeldContext>().context;
}

void SceneDataModule::Init(GameContext& ctx) {
    Engine::Runtime::Slot<HeldContext>().context = &ctx;
}

void SceneDataModule::Dispose(GameContext& ctx) {
    GameContext*& held = Engine::Runtime::Slot<HeldContext>().context;
    // Clears the slot only if it still holds this context: when Init has already run for another
    // one, that newer pointer stays.
    if (held == &ctx)
        held = nullptr;
}

void SceneDataModule::Register(SceneProvider<>& sceneProvider) {
    GameContext* context = Context();
    if (context == nullptr)
        throw std::logic_error("The scene provider on " + sceneProvider.gameObject().name() +
                               " started before the scene data module was initialised");
    sceneProvider.Register(*context);
}

void SceneDataModule::Dispose(SceneProvider<>& sceneProvider) {
    GameContext* context = Context();
    // Once the module is disposed, a provider destroyed later stops here and never touches the old
    // context.
    if (context != nullptr)
        sceneProvider.Dispose(*context);
}

void SceneProvider<>::Start() {
    SceneDataModule::Register(*this);
}

void SceneProvider<>::OnDestroy() {
    SceneDataModule::Dispose(*this);
}

}  // namespace Orvane::Core
