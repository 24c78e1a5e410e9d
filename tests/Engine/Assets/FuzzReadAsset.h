#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Tests {

// Parses arbitrary bytes as an asset and reads them as an InitializerConfig. Returns 0. A clear refusal
// (AssetError) is the expected outcome for bad bytes; any other exception escapes, and so does a crash:
// both are faults for a fuzzer to report.
int FuzzReadAsset(const std::uint8_t* data, std::size_t size);

}  // namespace Orvane::Tests
