#pragma once

#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Providers/ConfigKeys.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Utils/StringHash.h"
#include "Core/Utils/TypeName.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WhenAll.h"

namespace Orvane::Core {

// StaticDataProvider<TStaticData> publishes configurations by key; StaticDataProvider<TView, TStaticData>
// registers a keyed pool of view TView per configuration instead.
template <class T1, class T2 = void>
class StaticDataProvider;

// Publishes the configurations of `data` in the context's key bin of TStaticData, by StringHash of
// their Key, in list order. The bin points into `data`, which must not change once provided.
template <class TStaticData>
class StaticDataProvider<TStaticData, void> : public DataProvider {
public:
    std::vector<TStaticData> data;
    KeyBin<TStaticData*>* bin = nullptr;

    // The list in the provider's asset: {"data": [configuration, ...]}, each read by TStaticData::Read.
    // Refuses two different keys with one hash, naming the file.
    void ReadData(const Engine::AssetNode& node) {
        std::vector<TStaticData> read = node.List("data", &TStaticData::Read);
        try {
            CheckConfigKeys(read, TypeName<TStaticData>());
        } catch (const ConfigKeyCollisionError& error) {
            node.Field("data").Fail(error.what());
        }
        data = std::move(read);
    }

    // Throws ConfigKeyCollisionError (before touching the bin) when two different keys share a hash:
    // the bin would silently keep only the first.
    Engine::Task<void> Provide(GameContext& ctx) override {
        CheckConfigKeys(data, TypeName<TStaticData>());
        bin = &ctx.GetKeyBin<TStaticData*>();
        for (TStaticData& configuration : data)
            Add(*bin, StringHash(configuration.Key()), &configuration);
        co_return;
    }

    void Dispose(GameContext& ctx) override { Core::Dispose(ctx.GetKeyBin<TStaticData*>()); }
};

// One keyed pool of TView per configuration (TStaticData is a StaticData<TView>), registered in the
// context's CompositePool<TView>; the key bin stays empty. A later configuration with the same key
// replaces the earlier one's pool.
template <class TView, class TStaticData>
class StaticDataProvider : public StaticDataProvider<TStaticData> {
public:
    // All registrations start together; a failure of any fails Provide once all have ended.
    Engine::Task<void> Provide(GameContext& ctx) override {
        CompositePool<TView>& pools = *ctx.Get<CompositePool<TView>>();
        std::vector<Engine::Task<void>> registrations;
        registrations.reserve(this->data.size());
        for (const TStaticData& configuration : this->data)
            registrations.push_back(pools.RegisterPool(ctx, std::string(configuration.Key()),
                                                       configuration.asset, configuration.warmUp,
                                                       configuration.amount));
        co_await Engine::WhenAll(std::move(registrations));
    }

    void Dispose(GameContext& ctx) override {
        StaticDataProvider<TStaticData>::Dispose(ctx);
        ctx.Get<CompositePool<TView>>()->Dispose();
    }
};

}  // namespace Orvane::Core
