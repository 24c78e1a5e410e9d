#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Providers/DataProvider.h"
#include "Core/TypeRegistry.h"

namespace Orvane::Core {

namespace Detail {
// Stands in the provider lists for a provider class with Provide (and maybe Dispose) of its own that
// does not derive DataProvider.
template <class T>
class ProviderAdapter final : public DataProvider {
public:
    Engine::Task<void> Provide(GameContext& gameContext) override { return provider_.Provide(gameContext); }
    void Dispose(GameContext& ctx) override {
        if constexpr (requires { provider_.Dispose(ctx); })
            provider_.Dispose(ctx);
    }

private:
    T provider_;
};
}  // namespace Detail

// Names a provider type for designer data; made with its parameterless constructor.
template <class T>
void RegisterProvider(std::string name) {
    if constexpr (std::is_base_of_v<DataProvider, T>)
        TypeRegistry<DataProvider>::Register<T>(std::move(name));
    else
        TypeRegistry<DataProvider>::Register<Detail::ProviderAdapter<T>>(std::move(name));
}

}  // namespace Orvane::Core
