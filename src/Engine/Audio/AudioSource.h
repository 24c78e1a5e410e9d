#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class AudioClip;
class AudioMixerGroup;

// How a 3D source fades with distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// The settings a source may follow over distance instead of a fixed value.
enum class AudioSourceCurveType { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

// A curve over distance (normalised to the maximum distance, 0 to 1).
using AudioCurve = std::function<float(float)>;

// Plays one clip at a time. Playback runs on unscaled time at the pitch's rate (its size: a negative
// pitch is not played backwards) and ends at the clip's end unless the source loops. A source that is
// disabled, or whose object goes inactive, stops.
class AudioSource final : public Component {
public:
    const AudioClip* clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(const AudioClip* clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [-3, 3]
    bool loop = false;
    // A muted source plays on in silence.
    bool mute = false;
    // Where the source is mixed; none plays it straight to the output.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // Placement in the sound field. The output mixes flat stereo; these are kept for the game to read.
    float spatialBlend = 0.0f;  // 0 flat, 1 fully 3D
    float panStereo = 0.0f;     // -1 left to 1 right
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int32_t priority = 128;  // 0 most important, 256 least
    float reverbZoneMix = 1.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;  // degrees
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // An empty curve clears that curve.
    void SetCustomCurve(AudioSourceCurveType type, AudioCurve curve);
    const AudioCurve& GetCustomCurve(AudioSourceCurveType type) const;

    // From the current time (0 unless set, or after the clip ended); a paused source resumes, a playing
    // one starts over. Nothing happens without a clip or while the source is not active and enabled.
    void Play();
    void Pause();
    // Resumes a paused source only.
    void UnPause();
    // Rewinds to the start.
    void Stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Clamped into the clip.
    void SetTime(float seconds);

    // Counts the starts and the jumps of the playback position, so that an output can tell that the
    // source started over or moved, and find its place at time().
    uint64_t playSerial() const { return playSerial_; }
    // The volume with the gains of the mixer groups it goes through; 0 while muted.
    float EffectiveVolume() const;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void End();

    const AudioClip* clip_ = nullptr;
    std::array<AudioCurve, 4> curves_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    int64_t startFrame_ = 0;
    uint64_t playSerial_ = 0;
};

// What the game's sources did, newest last: headless, the record of what would have been heard.
struct AudioEvent {
    enum class Kind { Play, Pause, Resume, Stop, End };
    Kind kind = Kind::Play;
    std::string clip;     // the clip's key
    int32_t source = 0;   // the source's instance id
    int64_t frame = 0;    // Time::frameCount() when it happened
    float volume = 1.0f;  // the source's own volume then
    float pitch = 1.0f;
    bool loop = false;
};

namespace Audio {
// The journal keeps the most recent events only, so a long run does not grow it without end.
inline constexpr std::size_t JournalCapacity = 4096;
const std::deque<AudioEvent>& Journal();
void ClearJournal();
// The game's enabled sources, in the order they were enabled.
std::span<AudioSource* const> EnabledSources();
}  // namespace Audio

}  // namespace Orvane::Engine
