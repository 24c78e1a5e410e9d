// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/SaveTreeFuzzer fuzz/corpus/save_tree.
#include <cstddef>
#include <cstdint>

#include "fuzz/SaveTreeFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadSaveTree(data, size);
}
