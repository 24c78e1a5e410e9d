#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Reads arbitrary bytes as preferences.json, changes one value and saves. A file that is refused must be
// left byte for byte as it was; one that is read must save into a file that reads again without an
// error and saves the same bytes. A log line holding a control character aborts, as does anything else.
int FuzzReadPreferences(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
