/*
 * Keeps one clip per key in a table and works out a clip's length from the header of its WAV file.
 * Get answers from the table or goes through LoadClip, which checks the key, reads the start of
 * the file and hands it to WavLength to walk the chunks. Register puts clips made by code into the
 * same table, so whichever of the two sees a key first decides its clip from then on.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

namespace {
namespace fs = std::filesystem;

// The chunks before the samples are a few dozen bytes; metadata chunks in front of them rarely more.
constexpr std::size_t HeaderBytes = 64 * 1024;

struct ClipTable {
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

// Little-endian, as WAV stores its numbers: the bytes 16, 1, 0, 0 give 272. The caller ensures
// that at + 3 lies inside the bytes.
uint32_t Read32(std::span<const uint8_t> bytes, std::size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

uint16_t Read16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool Tag(std::span<const uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// A key names a file inside the sound folder only: no absolute path, no "..", no empty component.
bool SafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Runs up to and including key.size() so that a trailing slash still yields an empty last
    // part: "a/" is refused at start 2, while "a" leaves the loop with start 2 past its size of 1.
    while (start <= key.size()) {
        const std::size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::unique_ptr<AudioClip> LoadClip(std::string_view key) {
    auto silent = [&] { return std::make_unique<AudioClip>(std::string(key), 0.0f, std::string()); };
    if (!SafeKey(key))
        return silent();
    const fs::path file = fs::path(AssetDatabase::DefaultDirectory()) / "Sounds" / fmt::format("{}.wav", key);
    std::error_code error;
    // A missing file gives a silent clip without a warning; the warning below is for files that
    // exist.
    if (!fs::is_regular_file(file, error))
        return silent();
    const std::uintmax_t size = fs::file_size(file, error);
    std::optional<float> length;
    if (!error && size <= AudioClips::MaxWavBytes) {
        // Sized to the smaller of file and limit, so a read that comes up short is a failure and
        // leaves the length empty.
        std::vector<uint8_t> header(static_cast<std::size_t>(std::min<std::uintmax_t>(size, HeaderBytes)));
        std::ifstream in(file, std::ios::binary);
        if (in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size())))
            length = AudioClips::WavLength(header, size);
    }
    if (!length) {
        Log::Warning(fmt::format("Sound {}: not a readable WAV file of at most {} bytes; the clip is silent",
                                 Printable(file.string()), AudioClips::MaxWavBytes));
        return silent();
    }
    return std::make_unique<AudioClip>(std::string(key), *length, file.string());
}
}  // namespace

const AudioClip& AudioClips::Get(std::string_view key) {
    auto& clips = Runtime::Slot<ClipTable>().clips;
    if (auto found = clips.find(key); found != clips.end())
        return *found->second;
    // Silent clips are stored as well, so a file that failed is neither read nor warned about
    // again.
    return *clips.emplace(std::string(key), LoadClip(key)).first->second;
}

const AudioClip& AudioClips::Register(std::string key, float length) {
    auto& clips = Runtime::Slot<ClipTable>().clips;
    if (auto found = clips.find(key); found != clips.end())
        return *found->second;
    const float kept = std::isfinite(length) && length > 0.0f ? length : 0.0f;
    auto clip = std::make_unique<AudioClip>(key, kept, std::string());
    return *clips.emplace(std::move(key), std::move(clip)).first->second;
}

std::optional<float> AudioClips::WavLength(std::span<const uint8_t> bytes, std::uintmax_t fileSize) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        return std::nullopt;
    std::optional<uint64_t> bytesPerSecond;
    std::optional<uint64_t> dataBytes;
    std::size_t at = 12;
    // `at` starts at 12 and never passes bytes.size(), so this subtraction cannot wrap below zero.
    while (bytes.size() - at >= 8 && !(bytesPerSecond && dataBytes)) {
        const uint32_t chunkSize = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            // The fields read below end 14 bytes into the body, so 16 present bytes cover them.
            if (chunkSize < 16 || bytes.size() - body < 16)
                return std::nullopt;
            const uint16_t format = Read16(bytes, body);
            const uint32_t rate = Read32(bytes, body + 4);
            const uint16_t blockAlign = Read16(bytes, body + 12);
            // Integer, float, A-law, mu-law and their extensible form: one block is one frame, so the
            // length follows from the data size. Compressed layouts are not played.
            if (format != 1 && format != 3 && format != 6 && format != 7 && format != 0xFFFE)
                return std::nullopt;
            if (rate == 0 || blockAlign == 0)
                return std::nullopt;
            bytesPerSecond = uint64_t{rate} * blockAlign;
        } else if (Tag(bytes, at, "data")) {
            // Writers that stream leave the size open; what the file holds is what plays.
            const uint64_t present = fileSize > body ? fileSize - body : 0;
            // Ends the walk, so a format chunk that comes after the data is not seen and the file
            // yields no length.
            dataBytes = std::min<uint64_t>(chunkSize, present);
            break;
        }
        // Chunks are padded to an even size: one of 5 bytes advances by 6. The sum is 64-bit
        // because a chunk size near the 32-bit limit would wrap and send the walk backwards.
        const uint64_t next = uint64_t{body} + chunkSize + (chunkSize & 1u);
        if (next > bytes.size())
            break;
        at = static_cast<std::size_t>(next);
    }
    if (!bytesPerSecond || !dataBytes)
        return std::nullopt;
    // At 44100 frames a second and 4 bytes a frame, 352800 data bytes over 176400 a second make 2
    // seconds.
    return static_cast<float>(static_cast<double>(*dataBytes) / static_cast<double>(*bytesPerSecond));
}

}  // namespace Orvane::Engine
