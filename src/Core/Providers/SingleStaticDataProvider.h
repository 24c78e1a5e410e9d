#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// The one pool of view T: designer data {"asset": template key, "warmUp": false, "amount": 0}.
template <class T>
class SingleStaticDataProvider : public DataProvider {
public:
    class Asset : public ComponentReference<T> {
    public:
        Asset() = default;
        explicit Asset(std::string templateKey) : ComponentReference<T>(std::move(templateKey)) {}
    };

    Asset asset;
    bool warmUp = false;
    int32_t amount = 0;

    void ReadData(const Engine::AssetNode& node) {
        asset = Asset(node.String("asset"));
        warmUp = node.OptionalBool("warmUp").value_or(false);
        amount = node.OptionalInt32("amount").value_or(0);
        if (amount < 0)
            node.Field("amount").Fail("must not be negative");
    }

    // The pool is in the context before its warm-up ends: a request for a copy meanwhile finds the pool
    // but not yet its template.
    Engine::Task<void> Provide(GameContext& ctx) override {
        pool_ = std::make_unique<ComponentPool<T>>(asset);
        ctx.Set<ComponentPool<T>>(pool_.get());
        co_await pool_->WarmUp(ctx, warmUp, amount);
    }

    void Dispose(GameContext& ctx) override {
        if (ComponentPool<T>* pool = ctx.Get<ComponentPool<T>>())
            pool->Dispose();
    }

private:
    // The context's slot points at it; the provider lives as long as its initializer.
    std::unique_ptr<ComponentPool<T>> pool_;
};

}  // namespace Orvane::Core
