#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane::StatefulUI {

// The number a new role takes from its name, over the name's UTF-16 code units: two interleaved
// multiply-by-33-and-xor accumulators, one for even and one for odd positions. This is a rule of its
// own, not the keyed-bin hash (Core::StringHash): role numbers are stored in view data, so the rule is
// fixed. Roles already declared keep their written numbers; nothing recomputes them from their names.
constexpr int32_t RoleHash(std::u16string_view name) {
    uint32_t even = 5381;
    uint32_t odd = 5381;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const uint32_t unit = name[i];
        if (i % 2 == 0)
            even = (even * 33u) ^ unit;
        else
            odd = (odd * 33u) ^ unit;
    }
    return static_cast<int32_t>(even + odd * 1566083941u);
}

}  // namespace Orvane::StatefulUI
