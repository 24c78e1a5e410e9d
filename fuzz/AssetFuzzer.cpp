// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/AssetFuzzer fuzz/corpus/assets.
#include <cstddef>
#include <cstdint>

#include "fuzz/AssetFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadAsset(data, size);
}
