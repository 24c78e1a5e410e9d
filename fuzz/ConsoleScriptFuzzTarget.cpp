#include "fuzz/ConsoleScriptFuzzTarget.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Console/Console.h"
#include "fuzz/FuzzSupport.h"

namespace Orvane::Fuzz {

int FuzzReadConsoleScript(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Console console;
    console.SetOutput([](std::string_view) {});
    std::string speed = "1";
    console.AddVariable("speed", {[&] { return speed; },
                                  [&](const std::string& value) {
                                      if (value.size() > 8)
                                          throw Engine::ConsoleError("speed takes at most 8 characters");
                                      speed = value;
                                  }});
    Engine::ConsoleScript script = Engine::ConsoleScript::FromText("fuzz", text);
    // Frames and time leap far ahead at each step, so that long waits end and sums near the top show.
    int64_t frame = 0;
    double time = 0.0;
    for (int step = 0; step < 4096 && script.Update(console, frame, time); ++step) {
        frame += int64_t{1} << 40;
        time += 1e12;
    }
    if (const auto& failure = script.Failure()) {
        if (!failure->starts_with("fuzz:") || HasControlCharacters(*failure))
            std::abort();  // a failure that does not say where, or that carries the script's bytes raw
        const std::string_view rest = std::string_view(*failure).substr(5);
        std::size_t line = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error != std::errc{} || line == 0 || line > lines || end == rest.data() + rest.size() || *end != ':')
            std::abort();  // the line named is not one of the script's
    }
    return 0;
}

}  // namespace Orvane::Fuzz
