// Label texts as the frame loop builds them: compact numbers and timers, next to {fmt} for scale.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Core/Utils/FloatExtension.h"

using Orvane::Core::FloatExtension;

namespace {

// Runs from below one to the quadrillions, with 1999 and 999999 just under a round value. The
// benchmarks cycle through the list, so no single size of number decides the result.
constexpr float kAmounts[] = {0.5f, 12.6f, 1234.0f, 1999.0f, 123456.0f, 999999.0f, 1.5e9f, 7.25e15f};

void FormatText(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        std::string text = FloatExtension::Format(kAmounts[i++ % std::size(kAmounts)]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatText);

void FormatBuilder(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        // The extra argument selects the overload whose result is read through View(); `text` owns
        // that view's characters for the iteration.
        auto text = FloatExtension::Format(kAmounts[i++ % std::size(kAmounts)], true);
        benchmark::DoNotOptimize(text.View().data());
    }
}
BENCHMARK(FormatBuilder);

void FormatDoubleBuilder(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        // The cast picks the double overload while keeping the same amounts.
        auto text = FloatExtension::Format(static_cast<double>(kAmounts[i++ % std::size(kAmounts)]), true);
        benchmark::DoNotOptimize(text.View().data());
    }
}
BENCHMARK(FormatDoubleBuilder);

// The nearest {fmt} equivalent: the quotient with two decimals and a suffix, into a new string.
void FmtFormatSimilar(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const float val = kAmounts[i++ % std::size(kAmounts)];
        // The suffix is fixed, so 1234 gives 1.23K and 1.5e9 gives 1500000.00K; only the
        // formatting work is comparable.
        std::string text = fmt::format("{:.2f}{}", val / 1000.0f, "K");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FmtFormatSimilar);

// {fmt} into a reused buffer, the allocation-free way to use it.
void FmtFormatToBuffer(benchmark::State& state) {
    size_t i = 0;
    fmt::memory_buffer buffer;
    for (auto _ : state) {
        // Clearing resets the length but keeps the storage, so texts do not pile up.
        buffer.clear();
        const float val = kAmounts[i++ % std::size(kAmounts)];
        fmt::format_to(std::back_inserter(buffer), "{:.2f}{}", val / 1000.0f, "K");
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(FmtFormatToBuffer);

void TimeString(benchmark::State& state) {
    int64_t seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatExtension::TimeString(seconds).data());
        // The step is 1 h 2 min 7 s, so hours, minutes and seconds all change between calls; the
        // remainder keeps the value below 200000.
        seconds = (seconds + 3727) % 200000;
    }
}
BENCHMARK(TimeString);

void TimeStringS(benchmark::State& state) {
    int64_t seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatExtension::TimeStringS(seconds).data());
        seconds = (seconds + 3727) % 200000;
    }
}
BENCHMARK(TimeStringS);

void FmtTimeSimilar(benchmark::State& state) {
    int64_t seconds = 0;
    for (auto _ : state) {
        std::string text =
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
        benchmark::DoNotOptimize(text);
        seconds = (seconds + 3727) % 200000;
    }
}
BENCHMARK(FmtTimeSimilar);

}  // namespace
