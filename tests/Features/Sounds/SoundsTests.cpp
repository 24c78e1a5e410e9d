/*
 * Runs the sound subsystems together on a small hand-built context, then once more inside the
 * fully booted game. Commands go into the context, a frame lets the subsystems act on them, and
 * the results are read from the live SoundView bin, the views' audio sources and the mixer's
 * exposed volumes. The mixer settings, the view pool and the sound group have to be provided
 * before the subsystems wake, and are disposed after them. Timing is counted in fixed frames, so
 * the tests can say on which frame a sound ends or a fade reaches a value.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Console/Console.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Settings/SettingsModel.h"
#include "Features/Sounds/Private/PlaySoundSubsystem.h"
#include "Features/Sounds/Private/SoundCommonAPI.h"
#include "Features/Sounds/Private/SoundControlSubsystems.h"
#include "Features/Sounds/Private/SoundEventData.h"
#include "Features/Sounds/Private/SoundFades.h"
#include "Features/Sounds/SoundFeatureSettings.h"
#include "Features/Sounds/SoundView.h"
#include "Game/Keys/SoundKeys.h"
#include "Support/GameHarness.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Sounds {
namespace {

// Frames of an eighth of a second add up exactly.
constexpr float Step = 0.125f;

float Parameter(const std::string& name) {
    // A value far outside the decibel range the tests expect, so a name the mixer does not fill in
    // shows up as a failed comparison instead of passing as 0.
    float value = 12345.0f;
    Engine::Audio::Mixer("Main").GetFloat(name, value);
    return value;
}

// Owns the whole sound setup for a test. The subsystems are plain members that register themselves
// nowhere, so SetUp wakes them and adds them to the loop, and TearDown disposes them before the
// data they were woken with.
class SoundsTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        driver.SetFrameStep(Step);
        Engine::Templates::Register(std::string(SoundViewTemplate), BuildSoundView);
        settings.Provide(ctx).GetResult();
        views.asset = SoundViewAsset(std::string(SoundViewTemplate));
        views.Provide(ctx).GetResult();
        // Three events cover the cases the tests need: a one-shot with several clips, a loop on
        // the music track and a loop on the effects track.
        group.data = {
            Event("Step", SoundTracks::Sfx, {"Test/StepA", "Test/StepB", "Test/StepC"}, false, 0.6f),
            Event("Theme", SoundTracks::Music, {"Test/Theme"}, true, 0.5f),
            Event("Beam", SoundTracks::Sfx, {"Test/Beam"}, true, 1.0f)};
        group.Provide(ctx).GetResult();
        // The array order is also the update order within a frame, with the recycler ahead of the
        // player and the fades last.
        for (Core::IUpdate* subsystem : std::array<Core::IUpdate*, 8>{&recycler, &switches, &player, &control,
                                                                      &all, &tracks, &fades, &trackFades}) {
            // A cast across from one interface to another of the same object; it works only for
            // subsystems that implement both IUpdate and IAwake.
            dynamic_cast<Core::IAwake*>(subsystem)->OnAwake(ctx);
            Core::Add(loop.updates, subsystem);
        }
        // From here on a driver frame also runs the subsystems, so tests normally advance the
        // driver and leave the loop alone.
        driver.AddUpdate([this] { loop.Update(); });
    }
    void TearDown() override {
        for (Core::IDisposable* subsystem : std::array<Core::IDisposable*, 8>{
                 &recycler, &switches, &player, &control, &all, &tracks, &fades, &trackFades})
            subsystem->Dispose();
        group.Dispose(ctx);
        views.Dispose(ctx);
        settings.Dispose(ctx);
        SceneTest::TearDown();
    }

    // Registers the clips as half-second ones, which is four frames of Step. A one-shot from these
    // events therefore outlives the frame that plays it, but not a long run.
    static SoundEventData Event(std::string key, SoundTracks track, std::vector<std::string> clips, bool loop,
                                float volume) {
        SoundEventData event;
        event.key = std::move(key);
        event.soundTrack = track;
        for (const std::string& clip : clips)
            event.clip.push_back(&Engine::AudioClips::Register(clip, 0.5f));
        event.loop = loop;
        event.volumeMultiplier = volume;
        return event;
    }

    // Uses up one frame, so a sound started here is already one Step into its time when the next
    // line runs.
    void Play(std::string key, int32_t id = 0) {
        Core::Execute(ctx, PlaySoundCommand{{}, std::move(key), id});
        driver.RunFrame();
    }
    template <class Command>
    void Send(const Command& command) {
        Core::Execute(ctx, command);
        driver.RunFrame();
    }
    // Rounds to whole frames, so 0.75 s is 6 frames. Lengths that are not multiples of 0.125 s are
    // moved to the nearest frame count.
    void RunSeconds(float seconds) { driver.RunFrames(static_cast<int64_t>(std::lround(seconds / Step))); }
    // Goes straight to the player without a command or a frame, so the view is returned at once
    // and no time has passed for it yet.
    SoundView* PlayClip(const std::string& clip, float length, SoundPlayOptions options) {
        return PlaySoundSubsystem::PlaySound(ctx, &Engine::AudioClips::Register(clip, length), options);
    }

    Core::Bin<SoundView*>& Live() { return ctx.GetBin<SoundView*>(); }
    // A copy in bin order, which lets a test compare both the members and their order with a plain
    // vector.
    std::vector<SoundView*> LiveViews() {
        std::vector<SoundView*> live;
        for (SoundView* view : Live())
            live.push_back(view);
        return live;
    }

    Engine::FrameDriver driver;
    Core::GameContext ctx;
    Core::FrameLoop loop;
    SoundFeatureSettings settings;
    SoundViewProvider views;
    SoundGroup group;
    SoundViewSubsystem recycler;
    SoundSettingsInitCommandRunner switches;
    PlaySoundSubsystem player;
    SoundControlSubsystem control;
    SoundsAllSoundControlSubsystem all;
    SoundTrackSubsystem tracks;
    SoundFadeSubsystem fades;
    SoundFadeTrackSubsystem trackFades;
};

TEST_F(SoundsTest, AKeyPlaysOneOfItsClipsAtRandomOnItsTracksGroupAndAnUnknownKeyIsAnError) {
    std::map<std::string, int> plays;
    for (int i = 0; i < 300; ++i) {
        Core::Execute(ctx, PlaySoundCommand{{}, "Step", 4});
        // Updates the subsystems directly instead of running a driver frame. The sound just played
        // is then read from the end of the bin.
        loop.Update();
        SoundView* view = Live().elems.data[Live().elems.length - 1];
        ++plays[view->source->clip()->key()];
        if (i == 0) {
            EXPECT_EQ(view->id, 4);
            EXPECT_EQ(view->track, SoundTracks::Sfx);
            EXPECT_FALSE(view->persistent);
            EXPECT_FALSE(view->source->loop);
            EXPECT_TRUE(view->source->isPlaying());
            EXPECT_FLOAT_EQ(view->source->volume(), 0.6f) << "played at the event's volume";
            EXPECT_EQ(view->source->outputAudioMixerGroup, settings.sfxAudioMixerGroup);
            EXPECT_EQ(view->source->outputAudioMixerGroup->parent, settings.masterAudioMixerGroup);
        }
    }
    ASSERT_EQ(plays.size(), 3u) << "every clip of the event is chosen";
    // With 300 plays over three clips an even choice gives 100 each. The spread of such a count is
    // about 8, so 30 either way leaves room for chance but not for a biased pick.
    for (const auto& [clip, count] : plays)
        EXPECT_NEAR(count, 100, 30) << clip;

    // Run is called directly, so the exception reaches the assertion without passing through the
    // command queue or the frame loop.
    EXPECT_THROW(player.Run(PlaySoundCommand{{}, "NoSuchSound", 0}, ctx), std::runtime_error);
}

TEST_F(SoundsTest, AOneShotGoesBackToThePoolAfterItsClipTimeAtItsPitchWhileALoopIsKept) {
    SoundPlayOptions fast = SoundPlayOptions::Default();
    fast.pitch = 2.0f;
    SoundView* oneShot = PlayClip("Test/TwoSeconds", 2.0f, fast);
    Play("Beam");
    SoundView* beam = SoundCommonAPI::FindByClip(&Engine::AudioClips::Get("Test/Beam"), ctx);
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->persistent) << "a looping event's sound is kept";

    // Playing the beam took one frame and this takes six, so the one-shot is at 7 * 0.125 = 0.875
    // s of its 1 s. The single frame after it brings it to exactly 1 s, when it is freed.
    RunSeconds(1.0f - 2 * Step);
    EXPECT_EQ(LiveViews(), (std::vector<SoundView*>{oneShot, beam}));
    RunSeconds(Step);
    EXPECT_EQ(LiveViews(), (std::vector<SoundView*>{beam})) << "2 s at pitch 2 lasts 1 s";
    EXPECT_TRUE(oneShot->IsPooledIdle());
    EXPECT_FALSE(oneShot->source->isPlaying());

    RunSeconds(10.0f);
    EXPECT_EQ(LiveViews(), (std::vector<SoundView*>{beam}));
    EXPECT_TRUE(beam->source->isPlaying());
    Play("Step");
    // The beam holds slot 0, so the new sound is in slot 1. Getting the same pointer back proves
    // that the view was reused and not built anew.
    EXPECT_EQ(Live().elems.data[1], oneShot) << "the next sound takes the pooled view";
}

TEST_F(SoundsTest, TheSettingsSwitchesSetTheMusicAndEffectsTracksAtOnceAndOnEveryChange) {
    Settings::SettingsData data;
    Settings::SettingsModel model;
    model.Init(&data, nullptr, nullptr);
    data.music->Value(false);
    data.sounds->Value(true);
    // The init command takes no model of its own; the saved switches reach the sound side through
    // this bin, so the model has to be in it before the command is sent.
    Core::Add(ctx.GetBin<Settings::SettingsModel*>(), &model);

    Send(SoundSettingsInitCommand{});
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f) << "the saved switch applies at once";
    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), 0.0f);
    // No frame is run after a switch: the mixer must change within the call itself. Music was
    // saved as off, so this first switch turns it on.
    model.SwitchMusic();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(settings.musicVolume, 1.0f);
    model.SwitchSound();
    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), -80.0f);
    EXPECT_NEAR(settings.sfxVolume, SoundFeatureSettings::MINIMAL_VOLUME, 1e-9f);

    // After the dispose the model still flips to off, but the mixer stays at the 0 dB of the
    // earlier switch because the runner no longer listens.
    switches.Dispose();
    model.SwitchMusic();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f) << "the switches are no longer followed";
    // The bin holds the address of a local model, so it is cleared before that model goes out of
    // scope.
    Core::Dispose(ctx.GetBin<Settings::SettingsModel*>());
}

TEST_F(SoundsTest, TrackVolumesAreDecibelsOfTheNormalisedVolume) {
    struct Case {
        float volume;
        float decibels;
    };
    // Decibels are 20 * log10(volume): 0.5 gives -6.0206 and 10 gives 20. Zero, negative and NaN
    // volumes are raised to 0.0001, which gives -80 and keeps the logarithm finite.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.0f, -80.0f}, Case{-1.0f, -80.0f},
                         Case{NAN, -80.0f}, Case{10.0f, 20.0f}}) {
        SCOPED_TRACE(c.volume);
        settings.SetTrackVolume(SoundTracks::Music, c.volume);
        EXPECT_NEAR(Parameter("MusicVolume"), c.decibels, 1e-3f);
        // NaN needs its own check because NaN <= 0 is false. What is read back for the raised
        // cases is the 0.0001 floor, not the volume passed in.
        EXPECT_NEAR(settings.GetTrackVolume(SoundTracks::Music),
                    std::isnan(c.volume) || c.volume <= 0 ? 1e-4f : c.volume, 1e-4f);
    }
    // A muted track comes back to the value it had; silence is -80 dB on the way.
    settings.SetTrackVolume(SoundTracks::Sfx, 0.5f);
    Send(SoundTrackCommand{{}, TrackEventType::MuteTrack, SoundTracks::Sfx, 0.0f});
    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), -80.0f);
    EXPECT_FALSE(settings.sfxOn);
    Send(SoundTrackCommand{{}, TrackEventType::UnmuteTrack, SoundTracks::Sfx, 0.0f});
    EXPECT_NEAR(Parameter("SfxVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(settings.sfxVolume, 0.5f, 1e-4f);
    EXPECT_TRUE(settings.sfxOn);

    // Applying the fields: the volumes in decibels, a track switched off at -80 dB.
    settings.uiVolume = 0.5f;
    settings.musicOn = false;
    settings.ApplyTrackVolumes();
    EXPECT_NEAR(Parameter("UIVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f);
    EXPECT_NEAR(Parameter("SfxVolume"), -6.0206f, 1e-3f);
    // With the override off, applying the fields must not touch the mixer. Music is switched on
    // first so that a stray write would move it away from -80 dB.
    settings.overrideMixerSettings = false;
    settings.musicOn = true;
    settings.ApplyTrackVolumes();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f) << "the mixer keeps its own values";
}

TEST_F(SoundsTest, TheMusicFadesOutOnDeathAndBackOnRevivalAndAStoppedFadeLeavesLaterFadesWhole) {
    Play("Theme", 1);
    SoundView* music = SoundCommonAPI::FindByID(1, ctx);
    ASSERT_NE(music, nullptr);
    // The frame that starts the fade leaves the volume at the event's 0.5. The next frame is 0.125
    // s into a 0.25 s fade, so half is gone and 0.25 remains.
    Send(SoundFadeCommand{{}, SoundFadeMode::PlayFade, 1, 0.25f, 0.0f, Core::Ease::Linear});
    EXPECT_NEAR(music->source->volume(), 0.5f, 1e-6f) << "from the source's volume";
    driver.RunFrame();
    EXPECT_NEAR(music->source->volume(), 0.25f, 1e-6f);
    RunSeconds(0.5f);
    EXPECT_EQ(music->source->volume(), 0.0f);

    // The target is only 0.1, so a fade cut short after about a quarter of its second stands
    // strictly between 0 and 0.1, clear of both ends.
    Send(SoundFadeCommand{{}, SoundFadeMode::PlayFade, 1, 1.0f, 0.1f, Core::Ease::Linear});
    RunSeconds(0.25f);
    Send(SoundFadeCommand{{}, SoundFadeMode::StopFade, 1, 0.0f, 0.0f, Core::Ease::Linear});
    const float stopped = music->source->volume();
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 0.1f);
    RunSeconds(2.0f);
    EXPECT_EQ(music->source->volume(), stopped) << "a stopped fade stays where it is";

    // A fade after a stop runs its course rather than jumping to its end.
    Send(SoundFadeCommand{{}, SoundFadeMode::PlayFade, 1, 1.0f, 1.0f, Core::Ease::Linear});
    // Half way through a one-second fade to 1 the volume should be a little above 0.5. The wide
    // bounds only rule out a fade that never started and one that jumped to its end.
    RunSeconds(0.5f);
    EXPECT_GT(music->source->volume(), stopped + 0.2f);
    EXPECT_LT(music->source->volume(), 0.9f);
    RunSeconds(1.0f);
    EXPECT_EQ(music->source->volume(), 1.0f);

    // No sound here has id 9. Starting a fade for a missing sound is let through, while stopping
    // one that does not exist throws.
    EXPECT_NO_THROW(fades.Run(SoundFadeCommand{{}, SoundFadeMode::PlayFade, 9, 1.0f, 0.0f, {}}, ctx));
    EXPECT_THROW(fades.Run(SoundFadeCommand{{}, SoundFadeMode::StopFade, 9, 1.0f, 0.0f, {}}, ctx),
                 std::runtime_error);
}

TEST_F(SoundsTest, FreeingAllButPersistentKeepsTheKeptSoundsAndTheOtherFreesTakeWhatTheySay) {
    struct Case {
        AllSoundsEventType type;
        std::vector<int32_t> kept;  // ids still live
    };
    for (const Case& c :
         {Case{AllSoundsEventType::FreeAllButPersistent, {1, 2}},
          Case{AllSoundsEventType::FreeAllLooping, {3}}, Case{AllSoundsEventType::Free, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The two loops are persistent and the Step one-shot is not, so the three kinds of free
        // can be told apart by ids. The one-shot's 0.5 s is not over when the bin is read, so only
        // the command can have removed it.
        Play("Theme", 1);
        Play("Beam", 2);
        Play("Step", 3);
        Send(SoundAllSoundsControlCommand{{}, c.type});
        std::vector<int32_t> live;
        for (SoundView* view : Live())
            live.push_back(view->id);
        EXPECT_EQ(live, c.kept);
        // Empties the bin between cases, so leftovers of one case cannot show up in the ids of the
        // next.
        Send(SoundAllSoundsControlCommand{{}, AllSoundsEventType::Free});
        ASSERT_EQ(Live().elems.length, 0);
    }
}

TEST_F(SoundsTest, ControlCommandsFindASoundByIdOrTakeTheGivenOne) {
    Play("Beam");
    Play("Theme", 1);
    Play("Step");
    // Both Beam and Step were played with id 0; the search returns the one that entered the bin
    // first.
    SoundView* beam = SoundCommonAPI::FindByID(0, ctx);
    SoundView* music = SoundCommonAPI::FindByID(1, ctx);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->source->clip()->key(), "Test/Beam") << "id 0: the first sound played without an id";

    Send(SoundControlCommand{{}, 1, true, SoundManagerSoundControlEventType::Pause, {}});
    EXPECT_TRUE(music->source->isPaused());
    Send(SoundControlCommand{{}, 1, true, SoundManagerSoundControlEventType::Resume, {}});
    EXPECT_TRUE(music->source->isPlaying());
    // The false flag makes the command use the view it is given. Its id of 0 would otherwise have
    // picked the beam.
    Send(SoundControlCommand{{}, 0, false, SoundManagerSoundControlEventType::Free, music});
    EXPECT_EQ(SoundCommonAPI::FindByID(1, ctx), nullptr);
    EXPECT_FALSE(music->source->isPlaying()) << "a freed sound is silent in the pool";

    // The theme was freed above, so it is started again and looked up by id from here on, not
    // through the old pointer.
    Play("Theme", 1);
    Send(SoundTrackCommand{{}, TrackEventType::PauseTrack, SoundTracks::Music, 0.0f});
    EXPECT_TRUE(SoundCommonAPI::FindByID(1, ctx)->source->isPaused());
    EXPECT_TRUE(beam->source->isPlaying()) << "only the track's sounds";
    Send(SoundTrackCommand{{}, TrackEventType::FreeTrack, SoundTracks::Music, 0.0f});
    EXPECT_EQ(SoundCommonAPI::FindByID(1, ctx), nullptr);
    EXPECT_EQ(SoundCommonAPI::FindByID(0, ctx), beam);
}

TEST_F(SoundsTest, ASoloMutesTheOthersAndUnmutesThemAfterTheClipsWholeSeconds) {
    Play("Theme", 1);
    Play("Beam", 2);
    SoundPlayOptions solo = SoundPlayOptions::Default();
    solo.soloSingleTrack = true;
    solo.autoUnSoloOnEnd = true;
    SoundView* soloed = PlayClip("Test/Solo", 2.7f, solo);
    SoundView* music = SoundCommonAPI::FindByID(1, ctx);
    SoundView* beam = SoundCommonAPI::FindByID(2, ctx);
    // Checked before any frame has run: the mutes are set while the solo is being started.
    EXPECT_TRUE(beam->source->mute);
    EXPECT_FALSE(music->source->mute) << "a single-track solo leaves the other tracks alone";
    EXPECT_FALSE(soloed->source->mute);
    // This ends at 1.875 s, just before the cut length of 2 s, and the next two frames reach 2.125
    // s. Had the full 2.7 s counted, the beam would still be muted there.
    RunSeconds(2.0f - Step);
    EXPECT_TRUE(beam->source->mute);
    RunSeconds(2 * Step);
    EXPECT_FALSE(beam->source->mute) << "2.7 s is cut to 2 s";

    solo.soloSingleTrack = false;
    solo.soloAllTracks = true;
    solo.autoUnSoloOnEnd = false;
    PlayClip("Test/Solo", 2.7f, solo);
    EXPECT_TRUE(music->source->mute);
    EXPECT_TRUE(beam->source->mute);
}

TEST_F(SoundsTest, ATrackFadesFromItsVolumeToTheFinalOne) {
    settings.SetTrackVolume(SoundTracks::Music, 1.0f);
    Send(SoundFadeTrackCommand{
        {}, SoundFadeMode::PlayFade, SoundTracks::Music, 1.0f, 0.5f, Core::Ease::Linear});
    // About half way from 1 to 0.5 the volume is near 0.75, so the bounds show a fade under way.
    // After another second it has settled at 0.5, which is -6.0206 dB.
    RunSeconds(0.5f);
    EXPECT_GT(settings.musicVolume, 0.55f);
    EXPECT_LT(settings.musicVolume, 0.95f);
    RunSeconds(1.0f);
    EXPECT_NEAR(Parameter("MusicVolume"), -6.0206f, 1e-3f);
}

}  // namespace
}  // namespace Orvane::Features::Sounds

namespace Orvane::Features::Sounds {
namespace {

// Uses the real boot and its own content instead of the fixture's events, so it also ties the key
// table to the sound data that the game loads.
TEST(SoundsInTheGame, EverySoundKeyHasAnEventAndTheBootedGameStartsItsMusicUnderTheSwitch) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    ASSERT_NE(game.Host().Initializer(), nullptr);
    ASSERT_TRUE(game.Host().Initializer()->initialized);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;

    // Events are filed under the hash of their key, so a key in the table without an event would
    // only fail when played; this finds it up front.
    for (const std::string_view key : Keys::SoundKeys::Table)
        EXPECT_TRUE(Core::Has(ctx.GetKeyBin<SoundEventData*>(), Core::StringHash(key))) << key;

    SoundView* music = SoundCommonAPI::FindByID(1, ctx);
    ASSERT_NE(music, nullptr) << "the background music starts with the game";
    EXPECT_EQ(music->track, SoundTracks::Music);
    EXPECT_TRUE(music->source->loop);
    EXPECT_TRUE(music->source->isPlaying());
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.0f);

    Settings::SettingsModel* settings = Core::Instance(ctx.GetBin<Settings::SettingsModel*>());
    ASSERT_NE(settings, nullptr);
    settings->SwitchMusic();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f);
    // The source goes on playing while switched off. Its effective volume takes in the mixer
    // group, which is why it reads 0 although the sound is still live.
    EXPECT_EQ(music->source->EffectiveVolume(), 0.0f) << "what the window's sound output hears";

    Core::Execute(ctx, PlaySoundCommand{{}, std::string(Keys::SoundKeys::UI_CLOSE), 0});
    game.RunFrames(1);
    Engine::Console& console = Engine::Console::Current();
    // Swallows the console's output during the test; the printed text is still available from
    // LastPrinted.
    console.SetOutput([](std::string_view) {});
    console.Execute("print sounds");
    EXPECT_EQ(console.LastPrinted(),
              "sounds: 2\n"
              "  id 1 Music clip Music/Background playing looping volume 0.00\n"
              "  id 0 Sfx clip UI/Click playing volume 1.00")
        << "the volume heard, the music switched off";
    EXPECT_GT(Engine::AudioClips::Get("UI/Click").length(), 0.0f) << "a clip with its sound file";
    // Half a second is enough for the click to finish and return to the pool, which leaves only
    // the looping music in the list.
    game.AdvanceSeconds(0.5);
    console.Execute("print sounds");
    EXPECT_EQ(console.LastPrinted(),
              "sounds: 1\n  id 1 Music clip Music/Background playing looping volume 0.00");
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Orvane::Features::Sounds
