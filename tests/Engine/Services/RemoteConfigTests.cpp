/*
 * Exercises LocalRemoteConfig, which answers a fetch from a file in the persistent directory. The
 * fixture points that directory at a temporary folder, drives time through FrameDriver and counts
 * completion callbacks in `completions`. A test writes the file, runs the fetch over simulated
 * frames, then compares the stored values, the count and the captured log. A fetch that fails
 * shows up as a logged error and not as an exception from the task.
 */
#include "Engine/Services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Support/LogCapture.h"
#include "Support/NoRegularFile.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::InitPersistent(directory.Path().string());
        driver.SetFrameStep(0.1f);
        remote.AddFetchCompleted([this](const RemoteConfigResponse&) { ++completions; });
    }
    void WriteConfig(std::string_view text) const {
        Files::Persistent().WriteAllBytes(LocalRemoteConfig::FileName,
                                          {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    // Runs the fetch to its end; false when it was still waiting after a second.
    bool Fetch() {
        // The config file must be written before this call or before the simulated delay ends. Ten
        // frames of 0.1 s give a fetch one second, twice the half second it needs.
        Task<void> fetch = remote.FetchConfigs({}, {});
        for (int frame = 0; frame < 10 && !fetch.IsCompleted(); ++frame)
            driver.RunFrame(0.1f);
        if (!fetch.IsCompleted())
            return false;
        // Rethrows a failure stored in the task, so a `true` from this helper also means that
        // nothing escaped the fetch.
        fetch.GetResult();
        return true;
    }

    Tests::TempDirectory directory;
    FrameDriver driver;
    LocalRemoteConfig remote;
    Tests::LogCapture log;
    int completions = 0;
};

TEST_F(RemoteConfigTest, AnswersWithTheFileAfterHalfASecond) {
    WriteConfig(R"({"WithMansion":"+AB","HeistAdSkip":"B","Count":3})");
    Task<void> fetch = remote.FetchConfigs({}, {});
    // Four frames of 0.1 s and one of 0.09 s make 0.49 s, just short of the half second; the 0.02
    // s frame below brings it to 0.51 s.
    driver.RunFrames(4);
    driver.RunFrame(0.09f);
    EXPECT_FALSE(fetch.IsCompleted());
    EXPECT_FALSE(remote.HasKey("WithMansion"));
    driver.RunFrame(0.02f);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(remote.HasKey("WithMansion"));
    EXPECT_EQ(remote.GetString("WithMansion"), "+AB");
    // Count holds the number 3, not text, so it is left out and accounts for the single warning.
    EXPECT_FALSE(remote.HasKey("Count"));
    EXPECT_EQ(remote.GetString("Missing", "dflt"), "dflt");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(RemoteConfigTest, AMissingFileIsACompletedFetchWithoutValues) {
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(remote.HasKey("WithMansion"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RemoteConfigTest, AMalformedFileFailsTheFetchWithALoggedError) {
    // A good fetch first sets the value to "B" and the count to 1. Each bad file must then leave
    // both as they are, so a failed fetch neither clears nor partly replaces earlier values.
    WriteConfig(R"({"WithMansion":"B"})");
    ASSERT_TRUE(Fetch());
    for (const char* bad : {R"({"WithMansion":"A")", R"(["A"])", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        WriteConfig(bad);
        EXPECT_TRUE(Fetch());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(completions, 1);  // no completed fetch announced
        EXPECT_EQ(remote.GetString("WithMansion"), "B");
    }
}

// A pipe would never answer and /dev/zero would never end: the fetch fails at once, naming the file.
TEST_F(RemoteConfigTest, AFileThatIsNoRegularOneFailsTheFetch) {
    const std::string path = Files::Persistent().FullPath(LocalRemoteConfig::FileName);
    for (const char* kind : Orvane::Tests::NoRegularFileKinds) {
        SCOPED_TRACE(kind);
        log.Clear();
        Orvane::Tests::MakeNoRegularFile(path, kind);
        EXPECT_TRUE(Fetch());
        EXPECT_EQ(completions, 0);
        // The path appears twice because the read error, which names it too, is embedded in the
        // fetch error.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Remote config " + path + " cannot be read: Cannot read '" + path +
                                           "': it is not a regular file: fetch failed"});
    }
}

}  // namespace
}  // namespace Orvane::Engine
