#pragma once

#include <filesystem>

namespace Orvane::Tests {

// The source tree the tests were built from, where their fixtures and the fuzz seeds live. Only
// SourceTree.cpp knows its path, so every other test file compiles the same in any clone.
std::filesystem::path SourceTree();

}  // namespace Orvane::Tests
