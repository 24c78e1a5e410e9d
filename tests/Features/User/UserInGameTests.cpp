#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Support/GameHarness.h"

namespace {

// The user record in the booted game: its node under "main", and a snapshot after a minute of play.
TEST(UserInGame, AMinuteOfPlaySendsASnapshotAndTheSessionTimeIsSaved) {
    Orvane::Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    ASSERT_TRUE(game.Host().Initializer()->initialized);
    game.AdvanceSeconds(61.0);
    std::vector<std::string> snapshots;
    for (const std::string& line : game.AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("name", "") == "machine_learning")
            snapshots.push_back(event.at("parameters").begin().key());
    }
    // The start-up sends the init event; a minute of play, the snapshot.
    EXPECT_EQ(snapshots, (std::vector<std::string>{"init_event", "user_snapshot_active_state"}));

    ASSERT_TRUE(game.SaveAndWait());
    std::ifstream file(game.DataFile("data"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    const nlohmann::json saved = nlohmann::json::from_msgpack(bytes);
    EXPECT_GE(saved["main"]["UserData"]["current_session_playtime"].get<double>(), 60.0);
}

}  // namespace
