// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/PreferencesFuzzer
// fuzz/corpus/preferences.
#include <cstddef>
#include <cstdint>

#include "fuzz/PreferencesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadPreferences(data, size);
}
