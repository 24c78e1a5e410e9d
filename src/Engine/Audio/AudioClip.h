#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvane::Engine {

// A sound by key, with its length in seconds. Its samples, when there are any, are the WAV file
// Sounds/<key>.wav in the asset folder; a clip without a file has a length and plays nothing.
class AudioClip {
public:
    AudioClip(std::string key, float length, std::string file)
        : key_(std::move(key)), length_(length), file_(std::move(file)) {}

    const std::string& key() const { return key_; }
    float length() const { return length_; }
    // The WAV file's path, or empty for a clip without samples.
    const std::string& file() const { return file_; }

private:
    std::string key_;
    float length_;
    std::string file_;
};

namespace AudioClips {
// Larger sound files are not read.
inline constexpr std::uintmax_t MaxWavBytes = 64 * 1024 * 1024;

// The game's clip of that key, made on the first request: its file and length from Sounds/<key>.wav
// when that file is a readable WAV; otherwise a clip of length 0 without a file (logged once as a
// warning when the file is there but cannot be read). The clip lives as long as the game.
const AudioClip& Get(std::string_view key);
// A clip made by code, without a file; replaces none that exists already and returns the one kept.
const AudioClip& Register(std::string key, float length);

// The length in seconds of the PCM data a WAV file holds, from its header alone; nothing for bytes
// that are not a WAV file of a known layout. The data chunk counts only as far as the bytes reach.
std::optional<float> WavLength(std::span<const uint8_t> bytes, std::uintmax_t fileSize);
}  // namespace AudioClips

}  // namespace Orvane::Engine
