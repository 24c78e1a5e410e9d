#pragma once

#include <string_view>

// Outside Orvane on purpose: one compiler leaves out of the signature the namespaces a type shares with
// the function, and no game type lives here.
namespace OrvaneTypeNameDetail {
template <class T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}
}  // namespace OrvaneTypeNameDetail

namespace Orvane::Core {

// The qualified name of T as the compiler spells it ("Orvane::Features::Rewards::RewardProcess"), read
// at compile time, so error lines can name a type without RTTI or allocation.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = OrvaneTypeNameDetail::Signature<T>();
    constexpr std::string_view marker = "T = ";
    constexpr auto start = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace Orvane::Core
