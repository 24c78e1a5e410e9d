#pragma once

#include <cstdint>
#include <unordered_map>

namespace Orvane::Features::Items {

// The ratio q of a geometric series of `n` terms that starts at `a1` and sums to `sum`:
// a1 (q^n - 1) / (q - 1) = sum, by Newton's method from q = 1.1. Returns the first step that moves q by
// less than `tolerance`, else the last q after `maxIterations` steps (1.1 when there are none).
double FindQ(double sum, double a1, int32_t n, double tolerance = 1e-7, int32_t maxIterations = 100);

// FindQ(sum, a1, n, 1e-7, 100) remembered per argument triple: the price curves ask for the same few
// ratios hundreds of times a frame. The answers are those of FindQ, bit for bit. Main thread only.
class FindQMemo {
public:
    // Off, every call solves afresh.
    bool remember = true;

    double Solve(double sum, double a1, int32_t n);
    void Clear() { solved_.clear(); }

private:
    struct Key {
        double sum;
        double a1;
        int32_t n;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    std::unordered_map<Key, double, KeyHash> solved_;
};

}  // namespace Orvane::Features::Items
