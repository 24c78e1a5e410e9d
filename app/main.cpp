#include <csignal>
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Time.h"
#include "Features/Initializing/GameHost.h"

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;
extern "C" void RequestStop(int) {
    g_stopRequested = 1;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace Orvane;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = App::ParseAppOptions(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const App::AppOptions& options = *parsed.options;
    // The game's engine state, alive until every part of the game has gone.
    Engine::Runtime runtime;

    try {
        Engine::Files::InitPersistent(options.dataDir);
        Engine::AssetDatabase::InitMain(Engine::AssetDatabase::DefaultDirectory());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", e.what());
        return 2;
    }
    // Without --seed every run plays differently; with it, headless runs repeat exactly.
    Engine::Random::InitState(options.seedGiven ? options.seed : std::random_device{}());

    // An interrupt ends the current frame and then the loop, so shutdown runs as on any other exit.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    Engine::FrameDriver driver;
    driver.SetTargetFrameRate(60);
    driver.SetFrameStep(1.0f / 60.0f);
    driver.SetRealTime(!options.fast);
    Engine::SceneLoop::Attach(driver);
    Features::Initializing::GameHost game(driver);
    try {
        game.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", e.what());
        return 2;
    }
    driver.RunWhile([&] {
        if (g_stopRequested)
            return false;
        if (options.frames)
            return Engine::Time::frameCount() < *options.frames;
        if (options.seconds)
            return Engine::Time::time() < *options.seconds;
        return true;
    });
    // Leaving is pausing for good: the game saves and the program waits until the file is written.
    if (!game.SaveAndWait()) {
        std::fputs("orvane: the game could not be saved (see the log)\n", stderr);
        return 1;
    }
    return 0;
}
