#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Core/Pools/PoolFixture.h"
#include "Core/Providers/StaticData.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Tasks/Task.h"
#include "Support/SourceTree.h"

namespace Orvane::Tests {

// A keyed configuration as a feature declares one.
class WeaponConfig final : public Core::StaticData<> {
public:
    std::string key;
    int32_t power = 0;

    std::string_view Key() const override { return key; }
    static WeaponConfig Read(const Engine::AssetNode& node) {
        WeaponConfig config;
        config.key = node.String("key");
        config.power = node.Int32("power");
        return config;
    }
};

using EffectData = Core::StaticData<SampleView>;

// The pool scene with the "Bullet" and "Spark" templates, and the provider assets of fixtures/.
class ProviderTest : public PoolTest {
protected:
    Engine::AssetNode Asset(std::string_view key) { return assets.Root(key); }

    // Runs a task that needs no frame and hands back its failure, if any.
    static void Complete(Engine::Task<void> task) {
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    Engine::AssetDatabase assets{(SourceTree() / "tests/Core/Providers/fixtures").string()};
};

}  // namespace Orvane::Tests
