#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/SaveTree.h"
#include "Core/Saving/GameDataProvider.h"
#include "Core/Saving/SavingFixture.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Support/TempDirectory.h"

namespace Orvane::Core::SavingTests {
namespace {

// Every value of save number n is derived from n, so a file mixing two saves is caught, and the file's
// size changes from save to save, so a torn or stale tail is caught too.
void Fill(TestTree& tree, int64_t n) {
    PlayerData& player = *tree.player;
    player.health->Value(static_cast<double>(n));
    player.coins->Value(static_cast<int32_t>(n % 1'000'000'007));
    player.name->Value(std::string(static_cast<size_t>(n * 7919 % 30'000), static_cast<char>('a' + n % 26)));
    while (player.items->values.length > 0)
        player.items->RemoveAt(0);
    for (int64_t i = 0; i < n % 5; ++i)
        player.items->GetOrCreate(static_cast<int32_t>(i)).level->Value(static_cast<int32_t>(n));
    player.slots->GetOrCreate("slot" + std::to_string(n % 4));
    for (auto [key, slot] : player.slots->values())
        slot.level->Value(static_cast<int32_t>(n));
}

// The save number a loaded tree holds; fails the test when the values do not all belong to it.
int64_t CheckWhole(const TestTree& tree) {
    const PlayerData& player = *tree.player;
    const auto n = static_cast<int64_t>(player.health->Value());
    EXPECT_EQ(player.coins->Value(), static_cast<int32_t>(n % 1'000'000'007));
    const std::string& name = player.name->Value().value_or("");
    EXPECT_EQ(name.size(), static_cast<size_t>(n * 7919 % 30'000));
    EXPECT_EQ(name.find_first_not_of(static_cast<char>('a' + n % 26)), std::string::npos);
    EXPECT_EQ(player.items->values.length, n % 5);
    for (int32_t i = 0; i < player.items->values.length; ++i)
        EXPECT_EQ(player.items->values.data[i]->level->Value(), n);
    for (auto [key, slot] : player.slots->values())
        EXPECT_EQ(slot.level->Value(), n);
    return n;
}

class Silent final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// The child: saves for ever, asynchronous and immediate saves in turn, until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& directory) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Silent silent;
    Engine::Log::SetSink(&silent);
    Engine::Files::InitPersistent(directory);
    Engine::FrameDriver driver;
    GameContext ctx;
    GameDataProvider provider;
    Engine::Forget(provider.Provide(ctx));
    TestTree tree(*provider.gameData);
    for (int64_t n = 1;; ++n) {
        Fill(tree, n);
        if (n % 2 == 0) {
            provider.SaveImmediate();
        } else {
            Engine::Forget(provider.SaveAsync());
            provider.WaitForPendingSaves(driver);
        }
    }
}

// A process killed at any moment, even while it writes, leaves a complete save file that loads.
TEST(GameDataProviderCrashTests, AProcessKilledAtRandomMomentsAlwaysLeavesALoadableSaveFile) {
    Tests::TempDirectory dir;
    const Engine::Files files(dir.Path().string());
    {
        GameData first;
        TestTree tree(first);
        Fill(tree, 0);
        files.WriteAllBytes("data", Encode(first));
    }
    std::mt19937 random(20260314);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int progressed = 0;
    int killedWhileWriting = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0)
            SaveUntilKilled(dir.Path().string());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;

        SCOPED_TRACE("kill " + std::to_string(kill));
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with("data.tmp")) {
                std::filesystem::remove(entry.path());
                ++killedWhileWriting;
            }
        }
        const std::vector<uint8_t> bytes = files.ReadAllBytes("data").value_or(std::vector<uint8_t>{});
        ASSERT_FALSE(bytes.empty()) << "no complete save file";
        GameData loaded;
        TestTree tree(loaded);
        ASSERT_NO_THROW(ReadSaveTree(loaded, bytes));
        progressed += CheckWhole(tree) > 0 ? 1 : 0;
    }
    EXPECT_GT(progressed, 0) << "no child got as far as a save";
    RecordProperty("KillsDuringAWrite", killedWhileWriting);
}

}  // namespace
}  // namespace Orvane::Core::SavingTests
