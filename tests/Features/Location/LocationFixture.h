#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Task.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"
#include "Support/MainSaveTree.h"
#include "Support/SceneFixture.h"

namespace Orvane::Tests {

// A small city: two districts side by side, a spawn point, an action point; loaded by the location
// provider from the given spawn lists, and the location repository started (and restarted) over a save.
class LocationFixture : public SceneTest {
protected:
    static constexpr const char* CityJson = R"({
        "spawnPosition": {"position": {"x": 1, "z": 2}},
        "locationDistricts": [
            {"name": "West", "center": {"x": 0}, "extent": {"x": 10, "y": 1, "z": 10}, "color": "#40A040"},
            {"name": "East", "center": {"x": 30}, "extent": {"x": 10, "y": 1, "z": 10}}
        ],
        "playableResourceConfigs": [{"key": "Tree", "type": "Tree", "cooldown": 60, "hitPoints": 10}],
        "resources": [{"key": "tree1", "config": "Tree", "position": {"x": 3}}],
        "actionPoints": [{"key": "Zone1", "position": {"x": 28, "z": 2}}],
        "minimapData": {"size": {"x": -10, "y": -10, "width": 50, "height": 20}}
    })";

    void SetUp() override {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("City"));
        previousUtc_ = Engine::Clock::SetUtc(&utc);
        city_ =
            std::make_unique<Engine::AssetDocument>(Engine::AssetDocument::Parse(CityJson, "Test/City.json"));
        Engine::Templates::Register("Test/City", [this](Engine::GameObject& root) {
            Features::Location::BuildLocation(root, city_->Root());
        });
    }

    void TearDown() override {
        repository.reset();
        provider.Dispose(ctx);
        Engine::Clock::SetUtc(previousUtc_);
        SceneTest::TearDown();
    }

    // The provider of the test city with these district spawn records (a JSON list).
    void Load(const std::string& districtSpawns) {
        const auto document = Engine::AssetDocument::Parse(
            R"({"locationViewAsset": "Test/City", "districtSpawns": )" + districtSpawns + "}",
            "Provider.json");
        provider.ReadData(document.Root());
        Engine::Forget(provider.Provide(ctx));
    }

    // A start of the game over `saved` (a new game when empty).
    void Start(const std::vector<uint8_t>& saved = {}) {
        repository.reset();
        repository = std::make_unique<Features::Location::TemporaryLocationRepository>();
        tree.Build(*repository, saved);
        repository->Init(ctx);
    }

    // The game saved and started again.
    void Restart() { Start(tree.Save()); }

    Engine::FrameDriver driver;  // the provider completes a frame after it has published the city
    Core::GameContext ctx;
    Engine::ManualUtcClock utc{Engine::DateTime::FromCivil(2026, 3, 1, 9, 0, 0)};
    Features::Location::TemporaryLocationProvider provider;
    std::unique_ptr<Features::Location::TemporaryLocationRepository> repository;
    MainSaveTree tree;

private:
    const Engine::IUtcClock* previousUtc_ = nullptr;
    std::unique_ptr<Engine::AssetDocument> city_;
};

}  // namespace Orvane::Tests
