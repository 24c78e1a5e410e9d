/*
 * Times reading one integer preference by key from a store holding 51 entries, kept in a temporary
 * directory that is removed afterwards.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine/Preferences.h"

using namespace Orvane::Engine;

// The boot reads one int preference every frame.
static void BM_PreferencesGetInt(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "orvane-bench-prefs";
    {
        Preferences prefs{Files(dir.string())};
        for (int i = 0; i < 50; ++i)
            prefs.SetInt("key" + std::to_string(i), i);
        prefs.SetInt("FirstGameLoadCompleted", 1);
        int32_t sum = 0;
        for (auto _ : state) {
            sum += prefs.GetInt("FirstGameLoadCompleted", 0);
            benchmark::DoNotOptimize(sum);
        }
        // Saving comes after the timed loop, so writing is not measured.
        prefs.Save();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesGetInt);
