#pragma once

#include <string>
#include <string_view>

namespace Orvane::Engine {

// Outside bytes (a file's text, a parser's quote of it) made fit for a log line: control characters,
// DEL and bytes above ASCII are written as \xNN, so a hostile file cannot forge or garble log output.
std::string Printable(std::string_view text);

}  // namespace Orvane::Engine
