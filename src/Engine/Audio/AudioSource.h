#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    // Keys are kept inline so that noting an event never allocates; a longer key keeps its start.
    static constexpr std::size_t ClipKeyCapacity = 63;

    Kind kind = Kind::Play;
    int32_t source = 0;   // the source's instance id
    int64_t frame = 0;    // Time::frameCount() when it happened
    float volume = 1.0f;  // the source's own volume then
    float pitch = 1.0f;
    bool loop = false;

    // The clip's key.
    std::string_view clip() const { return {clipKey_.data(), clipLength_}; }
    void SetClip(std::string_view key);

private:
    std::array<char, ClipKeyCapacity> clipKey_{};
    uint8_t clipLength_ = 0;
};

// The newest events in a ring of fixed size, made once: a long run neither grows it nor allocates.
class AudioJournal {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // 0 is the oldest kept.
    const AudioEvent& operator[](std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    const AudioEvent& back() const { return (*this)[size_ - 1]; }
    void clear() { head_ = size_ = 0; }
    // The slot of a new event, overwriting the oldest once the ring is full.
    AudioEvent& Append(std::size_t capacity);

    class Iterator {
    public:
        Iterator(const AudioJournal& journal, std::size_t at) : journal_(&journal), at_(at) {}
        const AudioEvent& operator*() const { return (*journal_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const AudioJournal* journal_;
        std::size_t at_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size_}; }

private:
    std::vector<AudioEvent> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

namespace Audio {
// The journal keeps the most recent events only, so a long run does not grow it without end.
inline constexpr std::size_t JournalCapacity = 4096;
const AudioJournal& Journal();
void ClearJournal();
// The game's enabled sources, in the order they were enabled.
std::span<AudioSource* const> EnabledSources();
}  // namespace Audio

}  // namespace Orvane::Engine
