/*
 * Turns named decibel parameters into the linear gain of a routed group. Audio::Mixer and
 * AudioMixer::Group create what they are asked for on first use and return the same object
 * afterwards. A group holds the name of its volume parameter, not a value, so Gain looks it up on
 * each call and a later SetFloat takes effect at once.
 */
#include "Engine/Audio/AudioMixer.h"

#include <cmath>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine {

namespace {
struct MixerTable {
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers;
};

// Routing is designer data: a loop of parents must not hang the mixer.
constexpr int MaxRoutingDepth = 32;
}  // namespace

float Audio::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN, which compares false, also ends as silence.
    if (!(decibels > -80.0f))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixer& Audio::Mixer(std::string_view name) {
    auto& mixers = Runtime::Slot<MixerTable>().mixers;
    if (auto found = mixers.find(name); found != mixers.end())
        return *found->second;
    return *mixers.emplace(std::string(name), std::make_unique<AudioMixer>(std::string(name))).first->second;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    int depth = 0;
    for (const AudioMixerGroup* group = this; group != nullptr && depth < MaxRoutingDepth;
         group = group->parent, ++depth) {
        // Stays 0 dB, a gain of 1, when the group names no parameter or the parameter was never
        // set.
        float decibels = 0.0f;
        if (!group->volumeParameter.empty())
            group->audioMixer().GetFloat(group->volumeParameter, decibels);
        gain *= Audio::DecibelsToGain(decibels);
    }
    return gain;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (!std::isfinite(value))
        return false;
    if (auto found = parameters_.find(parameter); found != parameters_.end())
        found->second = value;
    else
        parameters_.emplace(std::string(parameter), value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end())
        return false;
    value = found->second;
    return true;
}

AudioMixerGroup& AudioMixer::Group(std::string_view name) {
    if (auto found = groups_.find(name); found != groups_.end())
        return *found->second;
    return *groups_.emplace(std::string(name), std::make_unique<AudioMixerGroup>(*this, std::string(name)))
                .first->second;
}

// Null for an unknown name; unlike Group, a lookup here adds nothing.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    const auto found = groups_.find(name);
    return found != groups_.end() ? found->second.get() : nullptr;
}

}  // namespace Orvane::Engine
