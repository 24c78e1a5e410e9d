// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/ConsoleScriptFuzzer
// fuzz/corpus/console_script.
#include <cstddef>
#include <cstdint>

#include "fuzz/ConsoleScriptFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadConsoleScript(data, size);
}
