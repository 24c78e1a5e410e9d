/*
 * Reads config structs out of a parsed asset node. InitializerConfig::Read hands the two record
 * readers to the list calls, and values taken with value_or fall back to the same defaults as the
 * struct fields.
 */
#include "Engine/Assets/InitializerConfig.h"

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Tests {

using Engine::AssetNode;

namespace {

constexpr Engine::EnumName<Engine::LogLevel> LogLevels[] = {
    {"Info", Engine::LogLevel::Info},
    {"Warning", Engine::LogLevel::Warning},
    {"Error", Engine::LogLevel::Error},
};

}  // namespace

FeatureSocketConfig FeatureSocketConfig::Read(const AssetNode& node) {
    // The braces fill the fields in declaration order, so these reads must follow the order in the
    // struct.
    return {node.Bool("enabled"), node.Int32("priority"), node.String("scriptableFeature")};
}

StaticDataConfig StaticDataConfig::Read(const AssetNode& node) {
    StaticDataConfig config{node.String("asset"), node.String("key"),
                            node.OptionalBool("warmUp").value_or(false),
                            node.OptionalInt32("amount").value_or(0)};
    // An absent amount has become 0 by now and passes, so only a negative number in the asset is
    // refused.
    if (config.amount < 0)
        node.Field("amount").Fail("must not be negative");
    return config;
}

InitializerConfig InitializerConfig::Read(const AssetNode& node) {
    InitializerConfig config;
    config.modules = node.List("modules", &AssetNode::AsString);
    config.dataProviders = node.List("dataProviders", &AssetNode::AsString);
    config.subsystems = node.OptionalList("subsystems", &AssetNode::AsString);
    config.scriptableFeatures = node.List("scriptableFeatures", FeatureSocketConfig::Read);
    config.staticData = node.OptionalList("staticData", StaticDataConfig::Read);
    config.logLevel = node.OptionalEnum("logLevel", LogLevels).value_or(Engine::LogLevel::Info);
    config.timeScale = node.OptionalFloat("timeScale").value_or(1.0f);
    config.loadingSeconds = node.Double("loadingSeconds");
    // Stored without a fallback, so a missing seed stays distinct from a seed of 0.
    config.seed = node.OptionalInt64("seed");
    return config;
}

}  // namespace Orvane::Tests
