#include <benchmark/benchmark.h>

#include "Engine/Runtime/Runtime.h"

// A benchmark program is one game: its engine state lives for the whole run.
int main(int argc, char** argv) {
    Orvane::Engine::Runtime runtime;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
