// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/RemoteConfigFuzzer
// fuzz/corpus/remote_config.
#include <cstddef>
#include <cstdint>

#include "fuzz/RemoteConfigFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadRemoteConfig(data, size);
}
