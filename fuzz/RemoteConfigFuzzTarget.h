#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Parses arbitrary bytes as a remote configuration file. Bytes that read without a RemoteConfigError must
// give each key once, as a value or as ignored, and their values written back as a file must read to the
// same values; any other exception escapes and anything else aborts.
int FuzzReadRemoteConfig(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
