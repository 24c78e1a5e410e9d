#pragma once

#include <string_view>

namespace Orvane::Core {

// The qualified name of T as the compiler spells it ("Orvane::Features::Rewards::RewardProcess"), read
// at compile time, so error lines can name a type without RTTI or allocation.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace Orvane::Core
