/*
 * Tests sound lengths, clips, sources and mixer gains without listening to any output. WAV files
 * are built in memory byte by byte, then measured directly or written to a temporary asset folder
 * where clips look them up by key. Source tests step a frame driver by a fixed time and compare
 * the journal of audio events with the expected history. Clip registration, the journal, the
 * folder override and the mixers are reached through static calls, so tests use their own keys or
 * put shared state back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Time.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine {
namespace {

using Kind = AudioEvent::Kind;

// Writes the least significant byte first, as RIFF requires: 8000 is 0x1F40 and comes out as 40 1F
// 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so a shorter name needs padding, as in "fmt "
// with its space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The defaults describe one second of sound: 8000 mono samples of 2 bytes are 16000 bytes. Each
// test changes only the fields it is about.
struct WavLayout {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint32_t dataBytes = 16000;
    uint32_t declaredData = 0;  // 0: the real size
    bool listFirst = false;
    bool dataFirst = false;
};

// Builds the format and data chunks apart so that they can be joined in either order. The RIFF
// size stays 0, so a reader that relied on it would fail even the plain cases.
std::vector<uint8_t> Wav(const WavLayout& w) {
    std::vector<uint8_t> fmt;
    PutTag(fmt, "fmt ");
    Put32(fmt, 16);
    Put16(fmt, w.format);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    // Bytes for one sample on all channels: 2 channels of 16 bits give 4, and 0 channels give 0,
    // which the reader must not divide by.
    const uint16_t block = static_cast<uint16_t>(w.channels * w.bits / 8);
    Put32(fmt, w.rate * block);
    Put16(fmt, block);
    Put16(fmt, w.bits);
    std::vector<uint8_t> data;
    PutTag(data, "data");
    // Only the size field can be overstated; the bytes appended below are always dataBytes, so the
    // two may disagree.
    Put32(data, w.declaredData != 0 ? w.declaredData : w.dataBytes);
    data.resize(data.size() + w.dataBytes, 0);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0);
    PutTag(out, "WAVE");
    if (w.listFirst) {
        PutTag(out, "LIST");
        // The size counts 5 bytes while 6 follow, because RIFF pads odd chunks to an even offset
        // without counting the pad. A reader that skipped only 5 would look for the next tag one
        // byte early.
        Put32(out, 5);
        out.insert(out.end(), {'a', 'b', 'c', 'd', 'e', 0});  // odd size, padded
    }
    if (w.dataFirst)
        out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), fmt.begin(), fmt.end());
    if (!w.dataFirst)
        out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::optional<float> Length(const std::vector<uint8_t>& bytes) {
    return AudioClips::WavLength(bytes, bytes.size());
}

TEST(WavLengthTest, TheHeaderGivesTheLengthAndAnythingElseIsRefused) {
    EXPECT_FLOAT_EQ(*Length(Wav({})), 1.0f);
    // 48000 bytes at 48000 * 4 = 192000 bytes a second last 0.25 s.
    EXPECT_FLOAT_EQ(*Length(Wav({.channels = 2, .rate = 48000, .dataBytes = 48000 * 4 / 4})), 0.25f);
    EXPECT_FLOAT_EQ(*Length(Wav({.format = 3, .bits = 32, .dataBytes = 32000})), 1.0f) << "float samples";
    EXPECT_FLOAT_EQ(*Length(Wav({.listFirst = true})), 1.0f) << "a padded chunk before the format";
    // A streaming writer's open size counts as far as the file goes.
    EXPECT_FLOAT_EQ(*Length(Wav({.dataBytes = 8000, .declaredData = 0xFFFFFFFFu})), 0.5f);

    EXPECT_FALSE(Length(Wav({.format = 2})).has_value()) << "compressed";
    EXPECT_FALSE(Length(Wav({.rate = 0})).has_value());
    EXPECT_FALSE(Length(Wav({.channels = 0})).has_value()) << "no block";
    EXPECT_FALSE(Length(Wav({.dataFirst = true})).has_value()) << "samples before their format";
    std::vector<uint8_t> notRiff = Wav({});
    notRiff[0] = 'X';
    EXPECT_FALSE(Length(notRiff).has_value());
    std::vector<uint8_t> cut = Wav({});
    // The file header takes 12 bytes and the chunk header 8, so 10 of the 16 format bytes are
    // left.
    cut.resize(30);
    EXPECT_FALSE(Length(cut).has_value()) << "a format chunk cut short";
    std::vector<uint8_t> huge;
    PutTag(huge, "RIFF");
    Put32(huge, 0);
    PutTag(huge, "WAVE");
    PutTag(huge, "junk");
    // The chunk's content starts at offset 20, and 20 + 0xFFFFFFF0 wraps round to 4 in 32 bits. A
    // bounds check done in that width would let the chunk through.
    Put32(huge, 0xFFFFFFF0u);
    EXPECT_FALSE(Length(huge).has_value()) << "a chunk larger than the file";
    EXPECT_FALSE(AudioClips::WavLength({}, 0).has_value());
}

// Gives each test a temporary asset folder with known sounds. The directory override is static, so
// TearDown clears it while the folder still exists; otherwise later tests would look in a deleted
// directory.
class ClipFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "Sounds" / "UI");
        Write("Sounds/UI/Beep.wav", Wav({.dataBytes = 8000}));
        Write("Sounds/Broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
        // A valid sound outside Sounds, so a key such as "../Beep" would find a real file if it
        // were allowed to climb out.
        Write("Beep.wav", Wav({}));
        AssetDatabase::SetDirectoryOverride(folder.Path().string());
    }
    void TearDown() override { AssetDatabase::SetDirectoryOverride(std::nullopt); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder.Path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Tests::TempDirectory folder;
};

TEST_F(ClipFolderTest, AClipHasItsSoundFileWhenThereIsOneAndIsSilentOtherwise) {
    Tests::LogCapture log;
    const AudioClip& beep = AudioClips::Get("UI/Beep");
    EXPECT_FLOAT_EQ(beep.length(), 0.5f);
    EXPECT_EQ(beep.file(), (folder.Path() / "Sounds" / "UI" / "Beep.wav").string());
    EXPECT_EQ(&AudioClips::Get("UI/Beep"), &beep) << "one clip per key";

    // Refused keys still give a silent clip that keeps its key, so callers need no null check.
    // "UI//Beep" is refused although a file system would commonly resolve it to the existing file.
    // Of these keys only "Broken" reaches a file that cannot be read, which accounts for the
    // single warning below.
    for (const char* key : {"Missing", "Broken", "../Beep", "/Beep", "UI//Beep", ""}) {
        const AudioClip& clip = AudioClips::Get(key);
        EXPECT_EQ(clip.key(), key);
        EXPECT_EQ(clip.length(), 0.0f) << key;
        EXPECT_TRUE(clip.file().empty()) << key << " stays inside the sound folder and plays nothing";
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u) << "only the unreadable file is worth a warning";

    const AudioClip& coded = AudioClips::Register("Coded", 2.0f);
    EXPECT_FLOAT_EQ(coded.length(), 2.0f);
    EXPECT_TRUE(coded.file().empty());
    // The second registration changes nothing: the clip read from the file is returned and the 9
    // seconds are ignored.
    EXPECT_EQ(&AudioClips::Register("UI/Beep", 9.0f), &beep) << "a registered key keeps its clip";
}

// Runs one source under a driver whose frames last 0.1 s, so n frames move unpitched sound on by n
// / 10 seconds.
class AudioSourceTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        SceneLoop::Attach(driver);
        driver.SetFrameStep(0.1f);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // Reduces the journal to its event kinds, oldest first, so a test can compare the whole
    // history and also catch events that should not be there.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const AudioEvent& e : Audio::Journal())
            kinds.push_back(e.kind);
        return kinds;
    }

    FrameDriver driver;
    AudioSource* source = nullptr;
    const AudioClip& second = AudioClips::Register("Second", 1.0f);
};

TEST_F(AudioSourceTest, AOneShotEndsAtTheClipsEndAtItsPitchWhileALoopGoesRound) {
    source->SetClip(&second);
    source->SetPitch(2.0f);
    source->Play();
    // Four frames of 0.1 s at pitch 2 cover 0.8 s of the clip; the fifth reaches its end at 1 s.
    driver.RunFrames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-5f);
    driver.RunFrames(1);
    EXPECT_FALSE(source->isPlaying()) << "1 s of clip at pitch 2 lasts half a second";
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));

    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(&second);
    music->loop = true;
    music->Play();
    // With game time stopped, only unscaled time can move the sound. Fourteen frames make 1.4 s,
    // which wraps once round the 1 s loop to 0.4.
    Time::SetTimeScale(0.0f);
    driver.RunFrames(14);
    EXPECT_TRUE(music->isPlaying()) << "sound runs on unscaled time";
    EXPECT_NEAR(music->time(), 0.4f, 1e-4f);
}

// The journal tells the two uses of Play apart: on a paused source it notes Resume, on a playing
// one another Play with no Stop between. The second Stop and the late UnPause have nothing to act
// on and leave no event.
TEST_F(AudioSourceTest, PauseHoldsThePlacePlayResumesItAndStopRewinds) {
    source->SetClip(&second);
    source->Play();
    driver.RunFrames(3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    driver.RunFrames(3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    source->Play();
    driver.RunFrames(2);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f) << "a paused source resumes where it was";
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "a playing one starts over";
    source->Stop();
    source->Stop();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "only a paused source resumes";
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Play, Kind::Stop}));
}

// Play without a clip or on a disabled source is ignored and leaves no event, so the final history
// holds just the two sounds that started, each with its Stop. One was stopped by deactivating the
// object, the other by changing the clip.
TEST_F(AudioSourceTest, PlayingNeedsAClipAndAnActiveSourceAndGoingInactiveStops) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(&second);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    EXPECT_EQ(Audio::EnabledSources().size(), 1u);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Audio::EnabledSources().empty());
    source->gameObject().SetActive(true);
    source->Play();
    source->SetClip(&AudioClips::Register("Other", 1.0f));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, TheJournalSaysWhatPlayedHowAndKeepsTheNewestOnly) {
    source->SetClip(&second);
    source->SetVolume(1.5f);
    source->SetPitch(-4.0f);
    source->loop = true;
    // Two frames pass before Play, so the frame noted in the event has a value other than the
    // starting one.
    driver.RunFrames(2);
    source->Play();
    // An assertion rather than an expectation, because back() below needs an entry to exist.
    ASSERT_EQ(Audio::Journal().size(), 1u);
    const AudioEvent& play = Audio::Journal().back();
    EXPECT_EQ(play.clip(), "Second");
    EXPECT_EQ(play.source, source->GetInstanceID());
    EXPECT_EQ(play.frame, 2);
    EXPECT_EQ(play.volume, 1.0f) << "volume is clamped to [0, 1]";
    EXPECT_EQ(play.pitch, -3.0f) << "pitch to [-3, 3]";
    EXPECT_TRUE(play.loop);

    // With the first Play and the Stop after the loop, JournalCapacity + 2 events are noted, so
    // the two oldest must drop out.
    for (std::size_t i = 0; i < Audio::JournalCapacity; ++i)
        source->Play();
    source->Stop();
    EXPECT_EQ(Audio::Journal().size(), Audio::JournalCapacity);
    EXPECT_EQ(Audio::Journal().back().kind, Kind::Stop);
    EXPECT_EQ(Audio::Journal()[0].kind, Kind::Play) << "the oldest kept comes first";
    Audio::ClearJournal();
    EXPECT_TRUE(Audio::Journal().empty());
}

// Every shot plays a sound: noting it must not allocate, whatever the key's length, once the ring exists.
TEST_F(AudioSourceTest, NotingEventsAllocatesNothingAndKeepsTheStartOfALongKey) {
    const std::string longKey = "Sfx/Weapons/" + std::string(80, 'k');
    source->SetClip(&AudioClips::Register(longKey, 1.0f));
    // The first event is noted before counting starts, so the one-time creation of the ring is not
    // held against the loop.
    source->Play();
    {
        Tests::AllocationScope allocations;
        // Each round notes two events, so the ring fills and overwrites old entries while
        // allocations are counted.
        for (std::size_t i = 0; i < Audio::JournalCapacity + 10; ++i) {
            source->Stop();
            source->Play();
        }
        EXPECT_EQ(allocations.Count(), 0);
    }
    EXPECT_EQ(Audio::Journal().back().clip(), std::string_view(longKey).substr(0, AudioEvent::ClipKeyCapacity));
    Audio::ClearJournal();
}

class AudioMixerTest : public Tests::SceneTest {};

TEST_F(AudioMixerTest, ParametersAreNamedFloatsAndGroupsTurnThemIntoGains) {
    AudioMixer& mixer = Audio::Mixer("Main");
    EXPECT_EQ(&Audio::Mixer("Main"), &mixer);
    float value = 7.0f;
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 7.0f) << "an unknown parameter leaves the value alone";
    // The gain is 10^(dB / 20), so -6.0206 dB is a factor of about 0.5.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
    // NaN is refused and the earlier value stays, as the next read shows. Once stored, it would
    // spread into every gain computed from it.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0206f);

    AudioMixerGroup& master = mixer.Group("Master");
    AudioMixerGroup& music = mixer.Group("Music");
    EXPECT_EQ(mixer.FindGroup("Music"), &music);
    EXPECT_EQ(mixer.FindGroup("Sfx"), nullptr);
    music.parent = &master;
    music.volumeParameter = "MusicVolume";
    master.volumeParameter = "MasterVolume";
    EXPECT_NEAR(music.Gain(), 0.5f, 1e-4f) << "a parameter not set is 0 dB";
    // Both groups are now at about 0.5, and 0.5 * 0.5 gives 0.25.
    mixer.SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(music.Gain(), 0.25f, 1e-4f) << "the groups it routes through multiply";
    mixer.SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(music.Gain(), 0.0f) << "-80 dB is silence";

    master.parent = &music;  // a loop in designer data
    // MasterVolume is still -80 dB, so silence alone would explain the 0; the point is that Gain
    // returns at all when the parents form a circle.
    EXPECT_EQ(music.Gain(), 0.0f);
    // Opens the loop and sets the master back to 0 dB, so the music gain is 0.5 again and a volume
    // of 0.8 comes out as 0.4.
    mixer.SetFloat("MasterVolume", 0.0f);
    master.parent = nullptr;
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetVolume(0.8f);
    source->outputAudioMixerGroup = &music;
    EXPECT_NEAR(source->EffectiveVolume(), 0.4f, 1e-4f);
    source->mute = true;
    EXPECT_EQ(source->EffectiveVolume(), 0.0f) << "a muted source is silent at any volume";
    EXPECT_NEAR(source->volume(), 0.8f, 1e-6f) << "and keeps its volume for the unmute";
}

}  // namespace
}  // namespace Orvane::Engine
