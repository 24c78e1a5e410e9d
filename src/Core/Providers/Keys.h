#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Core {

// Base of the key-constant classes (resource keys, sound keys, ...), T being the class itself. Without
// reflection each class lists its constants once more, in declaration order, in a table `Table`:
//
//   struct CurrencyKeys : Keys<CurrencyKeys> {
//       static constexpr std::string_view Money = "Money";
//       static constexpr std::string_view Gems = "Gems";
//       static constexpr std::string_view Table[] = {Money, Gems};
//   };
//
// A class without constants declares no table.
template <class T>
class Keys {
public:
    // A new list of the constants' values, in the table's order.
    static std::vector<std::string> GetNames() {
        if constexpr (requires { T::Table; })
            return std::vector<std::string>(std::begin(T::Table), std::end(T::Table));
        else
            return {};
    }
};

}  // namespace Orvane::Core
