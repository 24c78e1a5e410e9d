#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/FrameDriver.h"
#include "Engine/Presentation/Sdl/SdlAudio.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine::Presentation {
namespace {

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A square tone: 16-bit mono samples at 22050 Hz, so that loading converts rate and layout.
void WriteTone(const std::filesystem::path& file, uint32_t frames) {
    std::vector<uint8_t> out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put(36 + frames * 2, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>((i % 50) < 25 ? 8000 : -8000), 2);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

class SdlAudioTest : public Tests::SceneTest {
protected:
    void TearDown() override {
        AssetDatabase::SetDirectoryOverride(std::nullopt);
        SceneTest::TearDown();
    }
};

TEST_F(SdlAudioTest, WithoutADeviceOpenSaysSoOnceAndTheRestDoesNothing) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Tests::LogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.Open());
    EXPECT_EQ(log.Lines().size(), 1u);
    audio.Update();
    audio.Close();
}

TEST_F(SdlAudioTest, OnTheSilentDriverSourcesPlayPauseLoopAndStopWithoutHarm) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Tests::TempDirectory assets;
    std::filesystem::create_directories(assets.Path() / "Sounds");
    WriteTone(assets.Path() / "Sounds" / "Tone.wav", 2205);
    std::ofstream(assets.Path() / "Sounds" / "Junk.wav") << "RIFF....WAVEfmt nonsense";
    AssetDatabase::SetDirectoryOverride(assets.Path().string());

    FrameDriver frames;
    SceneLoop::Attach(frames);
    frames.SetFrameStep(0.02f);
    SdlAudio audio;
    if (!audio.Open())
        GTEST_SKIP() << "this build of the sound library has no silent driver";
    EXPECT_TRUE(audio.Open()) << "opening again keeps the device";

    std::vector<AudioSource*> sources;
    for (const char* key : {"Tone", "Tone", "Junk", "NoFile"}) {
        auto* source = GameObject::Create(key)->AddComponent<AudioSource>();
        source->SetClip(&AudioClips::Get(key));
        source->Play();
        sources.push_back(source);
    }
    sources[1]->loop = true;
    sources[1]->SetPitch(2.5f);
    for (int i = 0; i < 10; ++i) {
        frames.RunFrame();
        audio.Update();
        if (i == 3)
            sources[1]->Pause();
        if (i == 5)
            sources[1]->Play();
        if (i == 7)
            DestroyImmediate(&sources[0]->gameObject());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    audio.Close();
    audio.Close();
    audio.Update();
}

}  // namespace
}  // namespace Orvane::Engine::Presentation
