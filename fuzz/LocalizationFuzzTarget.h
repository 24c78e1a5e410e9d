#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Reads arbitrary bytes as localization.json, where the game keeps the player's language, with the
// game's own locale list. The locale chosen must be one the game ships; choosing another must be kept
// for the next start unless the file was refused, and then the file must stay byte for byte as it was.
// A log line holding a control character aborts, as does anything else.
int FuzzReadLocalization(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
