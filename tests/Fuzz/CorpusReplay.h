#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orvane::Tests {

// Runs a fuzz entry function over every seed in fuzz/corpus/<corpus> and over every truncation of each
// seed to at most 4 KiB, expecting 0 each time, so that the harness keeps building and keeps holding on
// inputs that exercise both the good and the error paths. Returns the number of seeds.
int ReplayCorpus(std::string_view corpus, int (*target)(const uint8_t* data, size_t size));

}  // namespace Orvane::Tests
