/*
 * Plays sounds with no speaker attached by naming SDL's audio driver in the environment before
 * SdlAudio::Open: one that does not exist, the dummy one, and the disk one, which writes its
 * output to a file. A WAV tone built byte by byte goes into a temporary Sounds folder that
 * AssetDatabase is pointed at, is fetched through AudioClips and is played by AudioSources in a
 * scene. The order matters throughout: the variable is set first, then the device opened, and
 * Update called after the sources change. The loudness test ends the SdlAudio before it reads the
 * file back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
        // The old value is copied into a string, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set at all, which is not the same as set to
        // nothing, so it is removed again.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A 110 Hz sine reaching 8000 of 32768: 16-bit mono samples at 22050 Hz, so that loading converts
// the rate and the layout.
void WriteTone(const std::filesystem::path& file, uint32_t frames) {
    std::vector<uint8_t> out;
    // Writes the low byte first, as WAV wants: put(22050, 4) gives 22 56 00 00 in hexadecimal.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts the bytes after this field: 2205 frames give 4446 in a file of 4454.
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
    // The cast through uint16_t keeps a negative sample's two's-complement bits: -8000 becomes
    // 0xE0C0.
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(
                std::lround(8000.0 * std::sin(i * 2.0 * 3.14159265358979 * 110.0 / 22050.0)))),
            2);
    // The unnamed stream closes at the end of the statement, so the whole file is on disk before
    // anything loads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

class SdlAudioTest : public Tests::SceneTest {
protected:
    void TearDown() override {
        // The override outlives a test unless cleared, and would name a deleted temporary folder.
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
    // Starts like a WAV but has no usable header, while NoFile below has no file at all: two
    // different ways for a clip to fail.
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
    // Two sources share one clip, so pausing or destroying one happens while the other still
    // refers to it.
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
        // The source goes while its sound may still be playing. From here on sources[0] dangles
        // and must not be used.
        if (i == 7)
            DestroyImmediate(&sources[0]->gameObject());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    audio.Close();
    audio.Close();
    audio.Update();
}

// The largest sample the device was given while `play` ran, read back from the disk driver's file.
float LoudestOutput(const std::filesystem::path& file, const std::function<void()>& play) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.c_str());
    {
        SdlAudio audio;
        if (!audio.Open())
            return -1.0f;
        play();
        audio.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(float))
        return -2.0f;
    float loudest = 0.0f;
    // The bytes are taken as 32-bit floats in the machine's order, and a cut-off sample at the end
    // is skipped.
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample = 0.0f;
        std::memcpy(&sample, bytes.data() + at, sizeof(float));
        loudest = std::max(loudest, std::fabs(sample));
    }
    return loudest;
}

TEST_F(SdlAudioTest, AClipWithAFileIsHeardAtItsVolumeAndOneWithoutIsSilent) {
    Tests::TempDirectory assets;
    std::filesystem::create_directories(assets.Path() / "Sounds");
    // One second of tone, well over the 150 ms that LoudestOutput waits.
    WriteTone(assets.Path() / "Sounds" / "Tone.wav", 22050);
    AssetDatabase::SetDirectoryOverride(assets.Path().string());
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();

    const float heard = LoudestOutput(assets.Path() / "heard.raw", [&] {
        source->SetClip(&AudioClips::Get("Tone"));
        source->SetVolume(0.5f);
        source->Play();
    });
    if (heard == -1.0f)
        GTEST_SKIP() << "this build of the sound library cannot write its output to a file";
    // About 0.122; at full volume it would be 0.244, far outside the tolerance.
    EXPECT_NEAR(heard, 0.5f * 8000.0f / 32768.0f, 0.02f);

    // The same source still has its tone clip, so only the zero volume silences it. The failure
    // values -1 and -2 would not pass here either.
    EXPECT_EQ(LoudestOutput(assets.Path() / "muted.raw",
                            [&] {
                                source->SetVolume(0.0f);
                                source->Play();
                                auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
                                other->SetClip(&AudioClips::Get("NoFile"));
                                other->Play();
                            }),
              0.0f);
}

}  // namespace
}  // namespace Orvane::Engine::Presentation
