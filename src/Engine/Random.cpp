/*
 * Expands a 32-bit seed into four state words and derives integers, floats and points from the one
 * step that advances them. Results depend on the seed and on the calls made since. The number of
 * steps a call takes can vary, because the integer range and the unit shapes redraw until a
 * candidate fits.
 */
#include "Engine/Random.h"
#include "Engine/Runtime/Runtime.h"

#include <cmath>

namespace Orvane::Engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, as a shift by 32 is undefined; the callers pass 7 and 11.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(uint32_t seed) {
    Seed(seed);
}

void Random::Seed(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would only ever give zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_[0] = 1;
}

// The current game's random source.
Random& Random::Global() {
    return Runtime::Slot<Random>();
}

void Random::InitState(uint32_t seed) {
    Global().Seed(seed);
}

uint32_t Random::Next() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes; the XOR steps below feed one another, so reordering them
    // changes the sequence.
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min)
        return min;
    // Widened first, because the span can reach 2^32 - 1, which overflows int32_t but fits
    // uint32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection of the few low products that would favour some results.
    uint64_t product = static_cast<uint64_t>(Next()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for -2 to 3 the span is 5 and the threshold 1, so only a low half
        // of 0 is redrawn.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable; lerp is exact at both ends.
    const float t = static_cast<float>(Next() >> 8) / 16777215.0f;
    return std::lerp(min, max, t);
}

float Random::value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and does not round up to
    // 1.
    return static_cast<float>(Next() >> 8) * 0x1.0p-24f;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
            return p;
    }
}

}  // namespace Orvane::Engine
