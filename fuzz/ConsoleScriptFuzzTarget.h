#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Runs arbitrary bytes as a console script on a console with its built-in commands and one variable,
// frame by frame until it ends or a few thousand frames have gone. A script that fails must name its
// source and line in printable text; anything else aborts.
int FuzzReadConsoleScript(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
