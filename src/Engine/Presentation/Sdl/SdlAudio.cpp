/*
 * Plays the enabled audio sources through one SDL device, as 48 kHz stereo floats mixed in the
 * device's callback. Update turns the sources into a wanted list, decoding clips as needed, then
 * brings the voices in line with it under the device lock. The callback adds up the voices and
 * advances their positions on its own between updates. Clips belong to the device and voices hold
 * bare pointers into them, so both live until Close. Without a successful Open, Update and Close
 * do nothing.
 */
#include "Engine/Presentation/Sdl/SdlAudio.h"

#include <SDL.h>

#ifdef ORVANE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine::Presentation {

namespace {
constexpr int OutputRate = 48000;
constexpr int OutputChannels = 2;

// A clip's samples at the output's rate, stereo, interleaved.
struct Pcm {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / OutputChannels; }
};

// Update writes the settings and the mixer advances `position` and sets `ended`. `serial` is the
// source's play count last acted on; a different one restarts the voice.
struct Voice {
    int32_t source = 0;
    uint64_t serial = 0;
    const Pcm* pcm = nullptr;
    double position = 0.0;  // in frames of the clip
    float gain = 1.0f;
    float rate = 1.0f;
    bool loop = false;
    bool paused = false;
    bool ended = false;
    bool seen = false;
};

// The clip's file as output samples; nullptr for a file the sound library cannot read or convert.
std::unique_ptr<Pcm> Decode(const std::string& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr)
        return nullptr;
    std::unique_ptr<Pcm> pcm;
    if (SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                                     OutputChannels, OutputRate)) {
        if (SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            // Made only once conversion has succeeded, so a failed put or flush returns nullptr.
            // The flush comes before the size is asked for, because the stream holds back its last
            // samples until then.
            pcm = std::make_unique<Pcm>();
            pcm->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
            const int got = SDL_AudioStreamGet(stream, pcm->samples.data(),
                                               static_cast<int>(pcm->samples.size() * sizeof(float)));
            // `got` is in bytes and is cut to whole frames: 28 bytes are 7 floats, of which 6
            // stay. A failed read leaves an empty clip, which MixVoice ends at once.
            pcm->samples.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) / OutputChannels *
                                              OutputChannels
                                        : 0);
        }
        SDL_FreeAudioStream(stream);
    }
    SDL_FreeWAV(buffer);
    return pcm;
}

// One voice's share of the output buffer; runs on the sound device's thread.
void MixVoice(Voice& voice, float* out, int frames) {
    const Pcm& pcm = *voice.pcm;
    const std::size_t count = pcm.frames();
    // An empty clip has no frame to read, and the wrap below would divide by zero.
    if (count == 0) {
        voice.ended = true;
        return;
    }
    for (int f = 0; f < frames; ++f) {
        if (voice.position >= static_cast<double>(count)) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            // Keeps the overshoot so that a loop has no jump: in a clip of 100 frames, 100.5
            // becomes 0.5. The remainder also covers a rate that steps past several lengths at
            // once.
            voice.position = std::fmod(voice.position, static_cast<double>(count));
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        std::size_t next = index + 1;
        // The last frame blends into the first when looping; otherwise it blends with itself,
        // which avoids reading past the end.
        if (next >= count)
            next = voice.loop ? 0 : index;
        for (int c = 0; c < OutputChannels; ++c) {
            const float a = pcm.samples[index * OutputChannels + static_cast<std::size_t>(c)];
            const float b = pcm.samples[next * OutputChannels + static_cast<std::size_t>(c)];
            // Added, not assigned, as all voices share the buffer. Between frames the value is
            // interpolated: at position 2.25, samples 0.4 and 0.8 give 0.5.
            out[f * OutputChannels + c] += voice.gain * (a + (b - a) * fraction);
        }
        voice.position += voice.rate;
    }
}
}  // namespace

struct SdlAudio::Device {
    SDL_AudioDeviceID id = 0;
    // Decoded once per file and kept until the device closes: voices point into them.
    std::map<std::string, std::unique_ptr<Pcm>> clips;
    std::vector<Voice> voices;  // shared with the device thread, under the device's lock

    // Runs outside the device lock, which works because the callback never touches `clips`.
    const Pcm* Load(const std::string& file) {
        if (auto found = clips.find(file); found != clips.end())
            return found->second.get();
        std::unique_ptr<Pcm> pcm = Decode(file);
        if (pcm == nullptr)
            Log::Warning(fmt::format("Sound {} cannot be played: {}", Printable(file), SDL_GetError()));
        // A failed decode is stored as nullptr too, so a bad file is tried and warned about once
        // per opened device.
        return clips.emplace(file, std::move(pcm)).first->second.get();
    }

    // SDL calls this with the device lock held, so `voices` cannot change meanwhile. 8192 bytes
    // are 2048 samples, or 1024 frames.
    static void Mix(void* self, Uint8* stream, int bytes) {
        auto& device = *static_cast<Device*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        const int samples = bytes / static_cast<int>(sizeof(float));
        std::fill(out, out + samples, 0.0f);
        for (Voice& voice : device.voices)
            if (!voice.paused && !voice.ended)
                MixVoice(voice, out, samples / OutputChannels);
        // Clamped only after all voices are summed: 0.8 and 0.7 make 1.5, which goes out as 1.0.
        for (int i = 0; i < samples; ++i)
            out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

#ifdef ORVANE_HAVE_ALSA
// ALSA reports a missing card in a dozen lines of its own on stderr before the sound library gives up;
// they go to the log as information, so a start without a sound card stays quiet unless asked.
static void AlsaErrorToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info(fmt::format("ALSA {}:{} ({}) {}{}", file != nullptr ? file : "?", line,
                          function != nullptr ? function : "?", Printable(text),
                          error != 0 ? fmt::format(": {}", snd_strerror(error)) : std::string()));
}
#endif

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (device_ != nullptr)
        return true;
#ifdef ORVANE_HAVE_ALSA
    snd_lib_error_set_handler(&AlsaErrorToLog);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("No sound: the sound system does not start: {}", SDL_GetError()));
        return false;
    }
    auto device = std::make_unique<Device>();
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = OutputChannels;
    wanted.samples = 1024;
    wanted.callback = &Device::Mix;
    wanted.userdata = device.get();
    // No changes allowed: the sound library converts to the device, and the mixer sees one format.
    SDL_AudioSpec obtained{};
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id == 0) {
        Log::Warning(fmt::format("No sound: no sound device opens: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Moving the pointer leaves the Device at the same address, so the callback's `userdata` stays
    // valid.
    device_ = std::move(device);
    // SDL opens devices paused; the callback starts running here.
    SDL_PauseAudioDevice(device_->id, 0);
    return true;
}

void SdlAudio::Update() {
    if (device_ == nullptr)
        return;
    struct Wanted {
        const AudioSource* source;
        const Pcm* pcm;
    };
    // Gathered before locking, so that reading and decoding a file does not hold up the callback.
    // Paused sources count as wanted, which keeps their voice and its position.
    std::vector<Wanted> wanted;
    for (const AudioSource* source : Audio::EnabledSources()) {
        if (!(source->isPlaying() || source->isPaused()) || source->clip() == nullptr ||
            source->clip()->file().empty())
            continue;
        if (const Pcm* pcm = device_->Load(source->clip()->file()))
            wanted.push_back({source, pcm});
    }
    SDL_LockAudioDevice(device_->id);
    auto& voices = device_->voices;
    for (Voice& voice : voices)
        voice.seen = false;
    for (const Wanted& w : wanted) {
        const int32_t id = w.source->GetInstanceID();
        auto voice =
            std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.source == id; });
        // A new voice has no clip yet, so the test below always starts it.
        if (voice == voices.end())
            voice = voices.insert(voices.end(), Voice{id});
        // A new start, or a jump of the source's place, moves the voice to where the source is.
        if (voice->pcm != w.pcm || voice->serial != w.source->playSerial()) {
            voice->pcm = w.pcm;
            voice->serial = w.source->playSerial();
            // Seconds to output frames: 0.5 s is frame 24000. Without a restart the voice keeps
            // its own position.
            voice->position = static_cast<double>(w.source->time()) * OutputRate;
            voice->ended = false;
        }
        voice->gain = w.source->EffectiveVolume();
        // The mixer only steps forwards, so a negative pitch plays forwards at the same speed.
        voice->rate = std::fabs(w.source->pitch());
        voice->loop = w.source->loop;
        voice->paused = w.source->isPaused();
        voice->seen = true;
    }
    // Drops voices whose source is no longer wanted. One that has ended stays while its source
    // still counts as playing; otherwise the next Update would start it again.
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.seen; }),
                 voices.end());
    SDL_UnlockAudioDevice(device_->id);
}

void SdlAudio::Close() {
    if (device_ == nullptr)
        return;
    // Closing comes first: once it returns the callback no longer runs, and the voices and clips
    // it reads can be freed.
    SDL_CloseAudioDevice(device_->id);
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Orvane::Engine::Presentation
