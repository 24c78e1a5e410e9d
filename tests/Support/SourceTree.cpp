/*
 * Turns the build's ORVANE_SOURCE_DIR macro into a path, and stops compilation when it is
 * undefined.
 */
#include "Support/SourceTree.h"

#ifndef ORVANE_SOURCE_DIR
#error "ORVANE_SOURCE_DIR must name the source tree (set by tests/CMakeLists.txt)"
#endif

namespace Orvane::Tests {

std::filesystem::path SourceTree() {
    return ORVANE_SOURCE_DIR;
}

}  // namespace Orvane::Tests
