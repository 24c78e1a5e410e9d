/*
 * Runs each source through stopped, playing and paused, and advances its position once per Update
 * without producing sound itself. Changes of state are written through Note into a journal shared
 * by the sources, next to the list of enabled ones that OnEnable and OnDisable maintain. The
 * journal is a ring whose slots are reused, so Note must set every field of the event it gets.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

namespace {
struct AudioState {
    std::vector<AudioSource*> enabled;
    AudioJournal journal;
};

AudioState& Shared() {
    return Runtime::Slot<AudioState>();
}

void Note(const AudioSource& source, AudioEvent::Kind kind) {
    AudioEvent& event = Shared().journal.Append(Audio::JournalCapacity);
    event.kind = kind;
    event.SetClip(source.clip() != nullptr ? std::string_view(source.clip()->key()) : std::string_view());
    event.source = source.GetInstanceID();
    event.frame = Time::frameCount();
    event.volume = source.volume();
    event.pitch = source.pitch();
    event.loop = source.loop;
}

float Clamped(float value, float low, float high, float otherwise) {
    return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}
}  // namespace

void AudioEvent::SetClip(std::string_view key) {
    clipLength_ = static_cast<uint8_t>(std::min(key.size(), ClipKeyCapacity));
    std::copy_n(key.data(), clipLength_, clipKey_.data());
}

// The capacity counts on the first call only, when the ring is made. While there is room, the slot
// after the newest is taken; once full, the slot at head_ is reused and head_ moves on, so index 0
// is again the oldest.
AudioEvent& AudioJournal::Append(std::size_t capacity) {
    if (ring_.empty())
        ring_.resize(capacity);
    if (size_ < ring_.size())
        return ring_[(head_ + size_++) % ring_.size()];
    AudioEvent& oldest = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    return oldest;
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_)
        return;
    // Stops before the swap so that the Stop event carries the old clip's key.
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, -3.0f, 3.0f, pitch_);
}

void AudioSource::Play() {
    if (clip_ == nullptr || !isActiveAndEnabled())
        return;
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    // Only a restart rewinds; a stopped source keeps the position given by SetTime and starts from
    // there.
    if (state_ == State::Playing)
        time_ = 0.0f;
    state_ = State::Playing;
    startFrame_ = Time::frameCount();
    ++playSerial_;
    Note(*this, AudioEvent::Kind::Play);
}

void AudioSource::Pause() {
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    Note(*this, AudioEvent::Kind::Pause);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused)
        return;
    state_ = State::Playing;
    startFrame_ = Time::frameCount();
    Note(*this, AudioEvent::Kind::Resume);
}

void AudioSource::Stop() {
    // Rewinds before the early return, so a position set on a stopped source is cleared too.
    time_ = 0.0f;
    if (state_ == State::Stopped)
        return;
    state_ = State::Stopped;
    Note(*this, AudioEvent::Kind::Stop);
}

void AudioSource::End() {
    time_ = 0.0f;
    state_ = State::Stopped;
    Note(*this, AudioEvent::Kind::End);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ != nullptr ? clip_->length() : 0.0f;
    // Without a clip the range is 0 to 0, and a value that is not finite also gives 0.
    time_ = Clamped(seconds, 0.0f, length, 0.0f);
    ++playSerial_;
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, AudioCurve curve) {
    curves_[static_cast<std::size_t>(type)] = std::move(curve);
}

const AudioCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
    return curves_[static_cast<std::size_t>(type)];
}

float AudioSource::EffectiveVolume() const {
    if (mute)
        return 0.0f;
    return outputAudioMixerGroup != nullptr ? volume_ * outputAudioMixerGroup->Gain() : volume_;
}

void AudioSource::Update() {
    // A start in this frame plays from the next one, whatever the order of the frame's updates.
    if (state_ != State::Playing || startFrame_ >= Time::frameCount() || clip_ == nullptr)
        return;
    const float length = clip_->length();
    // A pitch of -2 advances as fast as 2, and a pitch of 0 holds the position while the source
    // stays playing.
    time_ += Time::unscaledDeltaTime() * std::fabs(pitch_);
    if (time_ < length)
        return;
    if (!loop) {
        End();
        return;
    }
    // Keeps the overshoot: at 2.5 seconds into a 2 second clip, playback goes on at 0.5. The zero
    // check is needed because fmod by 0 gives NaN.
    time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
}

void AudioSource::OnEnable() {
    Shared().enabled.push_back(this);
}

void AudioSource::OnDisable() {
    // Stopping comes first, so a source that was playing or paused leaves a Stop event.
    Stop();
    auto& enabled = Shared().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

const AudioJournal& Audio::Journal() {
    return Shared().journal;
}

void Audio::ClearJournal() {
    Shared().journal.clear();
}

// The span views the live list, so enabling or disabling a source while walking it can invalidate
// it.
std::span<AudioSource* const> Audio::EnabledSources() {
    return Shared().enabled;
}

}  // namespace Orvane::Engine
