// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/LocalizationFuzzer
// fuzz/corpus/localization.
#include <cstddef>
#include <cstdint>

#include "fuzz/LocalizationFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadLocalization(data, size);
}
