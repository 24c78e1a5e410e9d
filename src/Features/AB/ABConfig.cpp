/*
 * Turns the A/B asset into an ABConfig and publishes it in the game context. Reading finishes
 * before the provider's own config is assigned, so an asset that fails to read leaves it
 * unchanged.
 */
#include "Features/AB/ABConfig.h"

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::AB {
namespace {

ABTestConfig ReadTest(const Engine::AssetNode& node) {
    ABTestConfig test;
    test.key = node.String("key");
    // A missing field keeps the default "A"; one that is present but empty is an error.
    if (const auto variants = node.OptionalString("defaultVariants")) {
        if (variants->empty())
            node.Field("defaultVariants").Fail("must name at least one variant letter");
        test.defaultVariants = *variants;
    }
    return test;
}

}  // namespace

ABConfig ABConfig::Read(const Engine::AssetNode& node) {
    ABConfig config;
    config.Key = node.OptionalString("Key").value_or("");
    config.abTestConfigs = node.List("abTestConfigs", &ReadTest);
    return config;
}

Engine::Task<void> ABConfigProvider::Provide(Core::GameContext& ctx) {
    config = ABConfig::Read(Engine::AssetDatabase::Main().Root(AssetKey));
    ctx.Set<ABConfig>(&config);
    return Engine::CompletedTask();
}

}  // namespace Orvane::Features::AB
