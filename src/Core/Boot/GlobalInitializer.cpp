/*
 * Loads the boot's modules and providers from an asset and runs them in list order. Modules are
 * initialised in full before the first provider starts, so a provider can use what they set up.
 */
#include "Core/Boot/GlobalInitializer.h"

#include "Core/Context/AssetObjects.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Boot/ScriptableModule.h"

namespace Orvane::Core {

GlobalInitializer GlobalInitializer::Read(const Engine::AssetNode& asset) {
    GlobalInitializer initializer;
    initializer.modules = AssetObjects::LoadList<ScriptableModule>(asset, "modules");
    initializer.providers = AssetObjects::LoadList<DataProvider>(asset, "providers");
    return initializer;
}

void GlobalInitializer::Initialize(GameContext& ctx) const {
    for (ScriptableModule* module : modules)
        module->Init(ctx);
    // Providers may still be running when Initialize returns, so its caller cannot count on their
    // results.
    for (DataProvider* provider : providers)
        Engine::Forget(provider->Provide(ctx));
}

void GlobalInitializer::Dispose(GameContext& ctx) const {
    for (ScriptableModule* module : modules)
        module->Dispose(ctx);
    for (DataProvider* provider : providers)
        provider->Dispose(ctx);
}

}  // namespace Orvane::Core
