#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/BaseView.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

namespace Orvane::Tests {

// A pooled view that remembers when it was made and what the pool did to it.
class SampleView : public Core::BaseView {
public:
    int32_t madeAs = 0;  // 1 for the first copy the templates made, and so on
    int32_t gets = 0;
    int32_t reclaims = 0;
    Engine::Vector3 positionAtGet{};
    Engine::Transform* parentAtGet = nullptr;

    void OnGet(Core::GameContext& ctx) override {
        BaseView::OnGet(ctx);
        ++gets;
        positionAtGet = Transform().position();
        parentAtGet = Transform().parent();
    }
    void OnReclaim(Core::GameContext& ctx) override {
        BaseView::OnReclaim(ctx);
        ++reclaims;
    }
};

inline const Engine::Vector3 kParked{99999.0f, 99999.0f, 99999.0f};

// A scene with the "Bullet" and "Spark" templates (a SampleView 1 above the origin at half size) and a
// `parent` object at (10, 0, 0) turned 90 degrees about Y.
class PoolTest : public SceneTest {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("City"));
        for (const char* key : {"Bullet", "Spark"}) {
            Engine::Templates::Register(key, [this](Engine::GameObject& root) {
                root.transform().SetLocalPosition({0, 1, 0});
                root.transform().SetLocalScale(Engine::Vector3(0.5f));
                root.AddComponent<SampleView>()->madeAs = ++made;
            });
        }
        parent = &Engine::GameObject::Create("Parent")->transform();
        parent->SetPositionAndRotation({10, 0, 0}, Engine::QuaternionFromEuler({0, 90, 0}));
    }

    static Core::ComponentReference<SampleView> Reference(const char* key) {
        return Core::ComponentReference<SampleView>(key);
    }

    // Warms the pool at once (loading completes without waiting for a frame).
    void Warm(Core::ComponentPool<SampleView>& pool, bool prewarm, int32_t amount) {
        Engine::Task<void> warmUp = pool.WarmUp(ctx, prewarm, amount);
        ASSERT_TRUE(warmUp.IsCompleted());
        warmUp.GetResult();
    }

    Core::GameContext ctx;
    Engine::Transform* parent = nullptr;
    int32_t made = 0;
};

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    // Relative as well: the parking place is far out, where floats are coarse.
    auto eps = [](float value) { return 1e-3f + 1e-6f * std::abs(value); };
    EXPECT_NEAR(actual.x, expected.x, eps(expected.x));
    EXPECT_NEAR(actual.y, expected.y, eps(expected.y));
    EXPECT_NEAR(actual.z, expected.z, eps(expected.z));
}

inline void ExpectSameRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

}  // namespace Orvane::Tests
