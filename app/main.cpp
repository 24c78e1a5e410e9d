#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Core/Saving/GameDataProvider.h"
#include "DataFolderLock.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Presentation/Backend.h"
#include "Engine/Presentation/Sdl/SdlBackend.h"
#include "Engine/Random.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Services/LocalNotifications.h"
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
    using LoadResult = Core::GameDataProvider::LoadResult;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = App::ParseAppOptions(args);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const App::AppOptions& options = *parsed.options;
    // The player sees what went wrong; what the game did along the way is for --verbose.
    if (!options.verbose)
        Engine::Log::SetDefaultSinkLevel(Engine::LogLevel::Warning);
    // The game's engine state, alive until every part of the game has gone.
    Engine::Runtime runtime;

    std::optional<App::DataFolderLock> lock;
    try {
        Engine::Files::InitPersistent(options.dataDir);
        lock.emplace(Engine::Files::Persistent().Directory());
        // Before the game writes anything (its journal, its preferences): a save that cannot be read is
        // the player's place all the same, and the program leaves the folder as it found it.
        Core::GameDataProvider::CheckSaveFile(Engine::Files::Persistent());
        Engine::AssetDatabase::InitShipped();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", e.what());
        return 2;
    }
    // The lines for the debug console, read before the game starts so that a missing script stops nothing.
    std::optional<Engine::ConsoleScript> script;
    try {
        if (!options.script.empty())
            script = Engine::ConsoleScript::FromFile(options.script);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", e.what());
        return 2;
    }
    if (options.console)
        script = Engine::ConsoleScript::FromDescriptor("stdin", 0, [] { return g_stopRequested != 0; });
    const std::string& folder = Engine::Files::Persistent().Directory();
    // Without --seed every run plays differently; with it, headless runs repeat exactly.
    Engine::Random::InitState(options.seedGiven ? options.seed : std::random_device{}());

    // An interrupt, a kill request or a closed terminal ends the current frame and then the loop, so
    // the game saves as on any other exit; the console's wait for a line looks for it a few times a second.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGHUP, RequestStop);
    // A closed pipe on the output (`orvane | head`) is a failed write like any other: the game plays on,
    // saves as always and says at the end that its output was lost.
    std::signal(SIGPIPE, SIG_IGN);

    // The window when there is a display and it is wanted, else nothing shown; chosen before the game
    // starts so that its interface is laid out for the screen it is shown on.
    std::unique_ptr<Engine::Presentation::Backend> presentation;
    if (!options.headless) {
        std::string why;
        auto window = Engine::Presentation::SdlBackend::Open("Orvane", 1280, 720, why);
        if (window && options.verbose)
            std::printf("orvane: the window's renderer: %s\n", window->rendererName().c_str());
        presentation = std::move(window);
        if (!presentation && !options.screenshot.empty()) {
            std::fprintf(stderr,
                         "orvane: cannot start: --screenshot needs the window, which cannot open: %s\n",
                         why.c_str());
            return 2;
        }
        if (!presentation)
            std::fprintf(stderr, "orvane: no window (%s): running headless\n", why.c_str());
    }
    if (!presentation)
        presentation = std::make_unique<Engine::Presentation::HeadlessBackend>();

    Engine::FrameDriver driver;
    driver.SetTargetFrameRate(60);
    driver.SetFrameStep(1.0f / 60.0f);
    driver.SetRealTime(!options.fast);
    Engine::SceneLoop::Attach(driver);
    Engine::Services::AttachLocalNotifications(driver);
    Features::Initializing::GameHost game(driver);
    try {
        game.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", e.what());
        return 2;
    }
    Engine::Console& console = Engine::Console::Current();
    console.AddCommand("save", ": saves the game and waits for the file", 0, 0,
                       [&game](Engine::Console& c, const Engine::Console::Arguments&) {
                           const Core::GameDataProvider* save = game.SaveData();
                           const int32_t written = save != nullptr ? save->WrittenSaves() : 0;
                           if (!game.SaveAndWait())
                               throw Engine::ConsoleError("the game could not be saved (see the log)");
                           if (save == nullptr || save->WrittenSaves() == written)
                               throw Engine::ConsoleError("nothing was saved: the game has not started yet");
                           c.Print("saved");
                       });
    bool announced = false;
    std::optional<std::string> loadFailure;
    driver.RunWhile([&] {
        // The window shows what the last frame left and takes the input for the next one; closing it is
        // the phone's pause, which ends the run as below.
        presentation->Present();
        if (!presentation->HandleEvents())
            return false;
        if (const Core::GameDataProvider* save = game.SaveData(); !announced && save != nullptr) {
            if (save->LastLoad() == LoadResult::Failed) {
                loadFailure = save->LoadError();
                return false;
            }
            if (save->LastLoad() != LoadResult::NotLoaded) {
                announced = true;
                std::printf(
                    "orvane: data folder %s: %s\n", folder.c_str(),
                    save->LastLoad() == LoadResult::Loaded ? "the save was loaded" : "a new game started");
                std::fflush(stdout);
            }
        }
        if (g_stopRequested)
            return false;
        // The lines run once the game is there to drive: its save loaded or a new game begun, its
        // start-up over and the heads-up display open, so that a save or a window asked for by a line is
        // the real game's.
        if (script && announced && game.Started())
            return script->Update(console, Engine::Time::frameCount(), Engine::Time::time());
        if (script)
            return true;
        if (options.frames)
            return Engine::Time::frameCount() < *options.frames;
        if (options.seconds)
            return Engine::Time::time() < *options.seconds;
        return true;
    });
    // The provider writes nothing over a save it could not load; the player's place stays as it was.
    if (loadFailure) {
        std::fprintf(stderr, "orvane: cannot start: %s\n", loadFailure->c_str());
        return 2;
    }
    bool shotFailed = false;
    if (!options.screenshot.empty()) {
        try {
            presentation->SaveScreenshot(options.screenshot);
            std::printf("orvane: screenshot written to %s\n", options.screenshot.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvane: %s\n", e.what());
            shotFailed = true;
        }
    }
    // Leaving is pausing for good: the game saves and the program waits until the file is written.
    const Core::GameDataProvider* save = game.SaveData();
    const int32_t written = save != nullptr ? save->WrittenSaves() : 0;
    if (!game.SaveAndWait()) {
        std::fputs("orvane: the game could not be saved (see the log)\n", stderr);
        return 1;
    }
    // Before the game has started there is nothing of the player's to write; saying "saved" would lie.
    const bool saved = save != nullptr && save->WrittenSaves() > written;
    if (saved)
        std::printf("orvane: saved to %s\n", save->path.c_str());
    else
        std::puts("orvane: the game quit before it had started; nothing was saved");
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "orvane: the standard output could not be written; %s%s\n",
                     saved ? "the game was saved to " : "nothing was saved", saved ? save->path.c_str() : "");
        return 1;
    }
    if (script && script->Failure()) {
        std::fprintf(stderr, "%s\n", script->Failure()->c_str());
        return 3;
    }
    return shotFailed ? 1 : 0;
}
