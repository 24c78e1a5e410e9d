#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane::Engine {

class AudioMixer;

// A bus of a mixer that sources are routed through. Its volume is a mixer parameter in decibels (none:
// 0 dB); a group that routes on to a parent group is attenuated by the parent's volume as well.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(&mixer), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }

    AudioMixerGroup* parent = nullptr;
    std::string volumeParameter;

    // The linear gain of this group and every group it routes on to; -80 dB and below is silence.
    float Gain() const;

private:
    AudioMixer* mixer_;
    std::string name_;
};

// Named float parameters (volumes in decibels, as the game sets them) and the groups they drive.
class AudioMixer {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }

    // False, changing nothing, for a value that is not a finite number.
    bool SetFloat(std::string_view parameter, float value);
    // False, leaving `value` as it is, for a parameter that was never set.
    bool GetFloat(std::string_view parameter, float& value) const;

    // The group of that name, made on first request.
    AudioMixerGroup& Group(std::string_view name);
    AudioMixerGroup* FindGroup(std::string_view name) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, std::unique_ptr<AudioMixerGroup>, std::less<>> groups_;
};

namespace Audio {
// The game's mixer of that name, made on first request; it lives as long as the game.
AudioMixer& Mixer(std::string_view name);
// Decibels to a linear gain: 0 dB is 1, -80 dB and below (and not a number) is 0.
float DecibelsToGain(float decibels);
}  // namespace Audio

}  // namespace Orvane::Engine
