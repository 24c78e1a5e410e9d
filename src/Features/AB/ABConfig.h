#pragma once

#include <string>
#include <vector>

#include "Core/Providers/DataProvider.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::AB {

struct ABTestConfig {
    std::string key;  // also the remote configuration key
    // One variant letter per character: the letters a test may take before the remote configuration has
    // answered ("AAB" gives "A" two times in three).
    std::string defaultVariants = "A";
};

// The designer's list of A/B tests.
struct ABConfig {
    std::string Key;
    std::vector<ABTestConfig> abTestConfigs;

    // Throws AssetError for a missing key or an empty "defaultVariants".
    static ABConfig Read(const Engine::AssetNode& node);
};

// Publishes the A/B configuration of the asset database at start-up.
class ABConfigProvider final : public Core::DataProvider {
public:
    static constexpr const char* AssetKey = "AB/ABConfig";

    ABConfig config;

    // Reads the asset and publishes `config` in the context; completes at once.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::AB
