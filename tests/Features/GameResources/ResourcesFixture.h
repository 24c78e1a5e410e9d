#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/SaveTree/DataModel.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Tests {

// The resources repository over its own save node with four resources: "Money" and "Hard" sold in the
// store, "Wood" and the companion currency "Companion1" not.
class ResourcesFixture {
public:
    class Root final : public Core::DataModel {};

    ResourcesFixture() {
        provider.data = {Resource("Money", "Bucks_icon", true), Resource("Hard", "Gem_icon", true),
                         Resource("Wood", "Wood", false), Resource("Companion1", "Corvin_1", false)};
        provider.Provide(ctx).GetResult();
        repository.Setup(root);
        repository.Init(ctx);
    }

    static Features::GameResources::ResourceStaticData Resource(std::string key, std::string icon,
                                                                bool withBuy) {
        Features::GameResources::ResourceStaticData data;
        data.key = std::move(key);
        data.icon = std::move(icon);
        data.withBuy = withBuy;
        return data;
    }

    // A cost rented from the pool, as features build them.
    static std::unique_ptr<Features::GameResources::CostList> Cost(
        std::vector<std::pair<std::string, double>> entries) {
        auto cost = Core::ListPool<Features::GameResources::ResourceData>::Rent();
        for (auto& [key, value] : entries)
            Core::Add(*cost, Features::GameResources::ResourceData(key, value));
        return cost;
    }

    double Amount(const char* key) { return repository.ModelOf(key).Amount(); }

    Core::GameContext ctx;
    Root root;
    Features::GameResources::ResourceStaticDataProvider provider;
    Features::GameResources::ResourcesRepository repository;
};

}  // namespace Orvane::Tests
