/*
 * Derives a missing sprite's letters and fill colour from its key alone, with no state kept, so
 * equal keys look alike.
 */
#include "Engine/Presentation/SpriteLook.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace Orvane::Engine::Presentation {

std::string SpriteInitials(std::string_view key) {
    if (const size_t slash = key.find_last_of('/'); slash != std::string_view::npos)
        key.remove_prefix(slash + 1);
    std::string initials;
    bool wordStart = true;
    for (size_t i = 0; i < key.size() && initials.size() < 2; ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        // A capital starts a word only right after a small letter, so "HTTPServer" gives just "H".
        const bool camelStart =
            i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(key[i - 1]));
        if (wordStart || camelStart)
            initials += static_cast<char>(std::toupper(c));
        wordStart = false;
    }
    return initials;
}

Color PlaceholderColor(std::string_view key) {
    // FNV-1a picks the hue; saturation and value stay where white initials read well.
    uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hue.
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float s = 0.55f;
    const float v = 0.72f;
    // How far the hue lies into its sixth of the colour wheel. A remainder of 90 gives hue 1.5 and
    // f 0.5, so case 1 returns about (0.52, 0.72, 0.32).
    const float f = hue - std::floor(hue);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(hue)) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        // The hue stays below 6, so only 5 lands here.
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace Orvane::Engine::Presentation
