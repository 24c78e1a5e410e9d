#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Log.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Tests {

// A small config in the shape of the game's initializer asset, to exercise the asset readers: lists of
// asset keys, a list of records with priority and enabled flag, keyed static data, an enum by name and
// the number types.
struct FeatureSocketConfig {
    bool enabled = false;
    std::int32_t priority = 0;
    std::string scriptableFeature;

    static FeatureSocketConfig Read(const Engine::AssetNode& node);
};

struct StaticDataConfig {
    std::string asset;
    std::string key;
    bool warmUp = false;
    std::int32_t amount = 0;

    static StaticDataConfig Read(const Engine::AssetNode& node);
};

struct InitializerConfig {
    std::vector<std::string> modules;
    std::vector<std::string> dataProviders;
    std::vector<std::string> subsystems;
    std::vector<FeatureSocketConfig> scriptableFeatures;
    std::vector<StaticDataConfig> staticData;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;
    float timeScale = 1.0f;
    double loadingSeconds = 0.0;
    std::optional<std::int64_t> seed;

    static InitializerConfig Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Tests
