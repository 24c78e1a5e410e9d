#pragma once

#include <string>
#include <string_view>

namespace Orvane::Tests {

// Joins texts with appends: GCC 12 at -O3 misreads chains of string additions (-Wrestrict).
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

}  // namespace Orvane::Tests
